// parse_generate_args on arbitrary words: one word per line of the input.
#include "fuzz_util.h"
#include "kestrel/cli_options.h"

// Splits the input at newlines into argument words, parses them, and hands options that parse on
// to validate_options; a refusal without a message aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    // An empty line gives an empty word, but a final newline adds none: "a\n\nb\n" becomes "a",
    // "", "b".
    if (!word.empty()) words.push_back(word);
    kestrel::CliOptions options;
    std::string error;
    bool ok = kestrel::parse_generate_args(words, options, error);
    fuzz::require_message(ok, error);
    if (ok) graphwright::validate_options(graphwright::GenerateOptions{options.filter, options.output, options.run});
    return 0;
}

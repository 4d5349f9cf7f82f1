// The readers of Pajek graphs and of core/dead lists on the same arbitrary file.
#include "fuzz_util.h"
#include "graphwright/readers.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratch_path(".net");
    if (!fuzz::write_file(path, data, size)) return 0;
    graphwright::PajekGraph graph;
    std::string error;
    bool ok = graphwright::read_pajek(path, graph, error);
    fuzz::require_message(ok, error);
    if (ok) {
        for (const auto& link : graph.links) {
            // Links point into the vertex list.
            if (link.first < 1 || link.second < 1 ||
                static_cast<std::size_t>(link.first) > graph.names.size() ||
                static_cast<std::size_t>(link.second) > graph.names.size())
                std::abort();
        }
    }
    std::vector<graphwright::ListedNode> nodes;
    error.clear();
    ok = graphwright::read_node_list(path, nodes, error);
    fuzz::require_message(ok, error);
    return 0;
}

/*
 * Converts a UVL feature model file to CNF and delivers it as a DIMACS file, a DIMACS string or a
 * traced structure. The common path reads the text, parses it, walks the tree to build a feature
 * model and encodes that model, filling the caller's report on the way. The public methods differ
 * in what they do with the finished clauses. They turn exceptions into an error message and mark
 * the report successful only after their output is ready. Stop requests are polled between the
 * steps, so a running step is finished first.
 */
#include "treeflat/treeflat.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <sstream>
#include <stdexcept>

#include "entry/console.h"
#include "entry/run_control.h"
#include "treeflat/backbone_simplifier.h"
#include "treeflat/builder.h"
#include "treeflat/cnf_encoder.h"
#include "treeflat/dimacs_writer.h"

namespace treeflat {

namespace {

// On some platforms a directory can be opened as a stream, so it is ruled out beforehand. An error
// from that check counts as "not a directory" and leaves the decision to the open. The output text
// is assigned only on success.
bool read_file(const std::string& path, std::string& text) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets the fail bit on `buffer`, not on `in`, so it is accepted and gives an
    // empty text.
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

// Steps shared by the file and string conversions; fills the counts of `report` as they
// become known and returns the CNF, or throws / sets the error message.
class Conversion {
public:
    // The report is held by reference and must outlive this object. The control pointer may be
    // null, in which case the conversion cannot be stopped.
    Conversion(bool verbose, cv::RunControl* control, ConversionReport& report)
        : verbose_(verbose), control_(control), report_(report) {}

    // Checked between the steps, each of which is short even for the largest models.
    bool stopped() {
        if (!control_ || !control_->stop_requested()) return false;
        report_.error_message = "the conversion was stopped by a stop request";
        return true;
    }

    // With `sources`, the encoder also records where every clause and auxiliary variable
    // comes from.
    bool run(const std::string& input_path, ConversionMode mode, bool statistics, CNFModel& cnf,
             std::vector<ClauseSource>* sources = nullptr, std::map<int32_t, std::string>* aux_texts = nullptr) {
        // Each return of false below leaves an error message in the report. Exceptions other than
        // the one caught here pass through to the public method.
        progress("Reading UVL file: " + input_path);
        std::string text;
        if (!read_file(input_path, text)) {
            report_.error_message = "Could not open file: " + input_path;
            return false;
        }
        if (stopped()) return false;
        // Declared outside the try block because the tree obtained from it is walked further down
        // and needs the parse object alive.
        std::unique_ptr<UvlParse> parse;
        try {
            parse = std::make_unique<UvlParse>(text);
        } catch (const std::range_error&) {
            report_.error_message = "Could not read '" + input_path + "': it is not valid UTF-8 text";
            return false;
        }
        progress("Parsing UVL file...");
        std::string error_text;
        UVLParser::FeatureModelContext* tree = parse_uvl(*parse, error_text);
        if (!tree) {
            report_.error_message = error_text.empty() ? "Syntax error" : error_text;
            return false;
        }
        if (stopped()) return false;
        progress("Building feature model...");
        FeatureModelBuilder builder;
        walk_tree(builder, tree);
        // Kept in a member because fill_report reads the model again after encoding.
        model_ = builder.get_feature_model();
        if (!model_) {
            report_.error_message = "Failed to build feature model";
            return false;
        }
        // Stored before encoding, so the report has these counts even if the encoder throws or a
        // stop request ends the run.
        report_.features = static_cast<int32_t>(model_->get_features().size());
        report_.relations = static_cast<int32_t>(model_->get_relations().size());
        report_.constraint_count = static_cast<int32_t>(model_->constraints.size());
        if (statistics) {
            progress("Feature model built:");
            progress("  Features: " + std::to_string(report_.features));
            progress("  Relations: " + std::to_string(report_.relations));
            progress("  Constraints: " + std::to_string(report_.constraint_count));
        }
        if (stopped()) return false;
        progress("Transforming to CNF...");
        FMToCNF encoder(model_);
        // The trace destinations must be set before transform runs; both are null when the caller
        // wants no trace.
        encoder.trace(sources, aux_texts);
        cnf = encoder.transform(mode == ConversionMode::TSEITIN ? CNFMode::TSEITIN : CNFMode::STRAIGHTFORWARD);
        // Variables are numbered from 1 and next_var is the first unused number, so next_var 6
        // means 5 variables.
        report_.variables = cnf.next_var - 1;
        report_.clause_count = static_cast<int32_t>(cnf.clauses.size());
        report_.skipped_count = encoder.skipped_count;
        report_.duplicate_names = encoder.duplicate_names;
        fill_report();
        // A stop request that arrived during encoding still makes the run fail, although the CNF
        // and the counts are complete.
        return !stopped();
    }

    void progress(const std::string& message) const {
        if (verbose_) cv::out() << cv::printable(message) << std::endl;
    }

private:
    // Adds to the report's counters and lists without clearing them, so a report should serve one
    // run only; a second would double the entries.
    void fill_report() {
        for (const auto& s : model_->skipped)
            report_.skipped_constraints.push_back("line " + std::to_string(s.line) + ": constraint \"" + s.text +
                                                  "\" was skipped: " + s.reason);
        for (const auto& feature : model_->get_features()) {
            // The two counters are independent: an abstract Integer feature raises both.
            if (feature->type != "Boolean") ++report_.typed_features;
            if (feature->abstract) ++report_.abstract_features;
        }
        if (report_.typed_features > 0)
            cv::err() << "Warning: " << report_.typed_features
                      << " feature(s) are declared Integer, String or Real; they are encoded only by their presence, "
                         "their values are not represented."
                      << std::endl;
        for (const auto& fc : model_->feature_cardinalities) {
            std::string message = "line " + std::to_string(fc.line) + ": feature \"" + fc.name +
                                  "\" has the feature cardinality " + fc.cardinality +
                                  ": it is encoded as one feature, mandatory or optional as its group says; the "
                                  "number of its copies, and what each copy has, are not represented";
            // The report keeps the raw message, while the console gets the printable form. The
            // warning appears even when verbose is off.
            report_.feature_cardinalities.push_back(message);
            cv::err() << "Warning: " << cv::printable(message) << "." << std::endl;
        }
    }

    bool verbose_;
    cv::RunControl* control_;
    ConversionReport& report_;
    std::shared_ptr<FeatureModel> model_;
};


}  // namespace

TreeFlat::TreeFlat(bool verbose) : verbose_(verbose) {}

ConversionReport TreeFlat::convert_report(const std::string& input_path, const std::string& output_path,
                                          ConversionMode mode) {
    ConversionReport report;
    Conversion conversion(verbose_, control_, report);
    try {
        CNFModel cnf;
        if (!conversion.run(input_path, mode, true, cnf)) return report;
        conversion.progress("CNF model created:");
        conversion.progress("  Variables: " + std::to_string(report.variables));
        conversion.progress("  Clauses: " + std::to_string(report.clause_count));
        conversion.progress("Writing DIMACS file: " + output_path);
        // Written before simplification because the simplifier takes this file as its input. It
        // also remains as the valid result if simplification fails.
        DimacsWriter(cnf).write_to_file(output_path);
        if (backbone_simplification_) {
            conversion.progress("Applying backbone simplification...");
            // The temporary file sits beside the output, so the rename stays within one directory:
            // "m.dimacs" gives "m.dimacs.simplified".
            const std::string simplified = output_path + ".simplified";
            BackboneSimplifier simplifier;
            if (simplifier.simplify(output_path, simplified, verbose_)) {
                if (std::rename(simplified.c_str(), output_path.c_str()) == 0) {
                    conversion.progress("  Backbone size: " + std::to_string(simplifier.backbone_size));
                    conversion.progress("  Removed clauses: " + std::to_string(simplifier.removed_clauses));
                    conversion.progress("  Shortened clauses: " + std::to_string(simplifier.shortened_clauses));
                } else {
                    if (verbose_)
                        cv::err() << "Warning: Failed to replace original file with simplified version" << std::endl;
                    std::remove(simplified.c_str());
                }
            } else {
                if (verbose_) cv::err() << "Warning: Backbone simplification failed, keeping original output" << std::endl;
                std::remove(simplified.c_str());
            }
        }
        // Reached also when simplification failed, since the full CNF is then still in place. The
        // variable and clause counts in the report describe the CNF before simplification.
        report.success = true;
    } catch (const std::bad_alloc&) {
        // This handler has to precede the std::exception one, which would otherwise catch
        // bad_alloc as well and report its less helpful text.
        report.error_message = "out of memory while converting '" + input_path + "'";
    } catch (const std::exception& e) {
        report.error_message = e.what();
    }
    return report;
}

ConversionResult TreeFlat::convert(const std::string& input_path, const std::string& output_path,
                                   ConversionMode mode) {
    return convert_report(input_path, output_path, mode);
}

ConversionResult TreeFlat::convert(const std::string& input_path, const std::string& output_path) {
    return convert(input_path, output_path, mode_);
}

// Applies no backbone simplification, whatever the setting. An empty return value means failure,
// and the reason is in `result`, which is overwritten in either case.
std::string TreeFlat::convert_to_string(const std::string& input_path, ConversionMode mode,
                                        ConversionResult& result) {
    ConversionReport report;
    Conversion conversion(verbose_, control_, report);
    std::string text;
    try {
        CNFModel cnf;
        if (conversion.run(input_path, mode, false, cnf)) {
            text = DimacsWriter(cnf).to_dimacs_string();
            report.success = true;
        }
    } catch (const std::bad_alloc&) {
        report.error_message = "out of memory while converting '" + input_path + "'";
    } catch (const std::exception& e) {
        report.error_message = e.what();
    }
    result = report;
    return report.success ? text : std::string();
}

std::string TreeFlat::convert_to_string(const std::string& input_path, ConversionResult& result) {
    return convert_to_string(input_path, mode_, result);
}

ConversionResult TreeFlat::convert_traced(const std::string& input_path, ConversionMode mode, TracedCNF& out) {
    out = TracedCNF();
    ConversionReport report;
    Conversion conversion(verbose_, control_, report);
    try {
        CNFModel cnf;
        std::map<int32_t, std::string> aux_texts;
        // The encoder writes straight into out.sources, so a failed run can leave entries there;
        // the reset at the end removes them.
        if (conversion.run(input_path, mode, false, cnf, &out.sources, &aux_texts)) {
            out.variables = cnf.next_var - 1;
            out.clauses = std::move(cnf.clauses);
            // Indexed directly by variable number, leaving slot 0 unused: 5 variables need 6
            // entries. The unchecked indexing below relies on variable numbers staying under
            // next_var.
            out.names.assign(static_cast<std::size_t>(out.variables) + 1, std::string());
            out.auxiliary.assign(static_cast<std::size_t>(out.variables) + 1, 0);
            for (const auto& entry : cnf.name_by_var) out.names[static_cast<std::size_t>(entry.first)] = entry.second;
            for (const auto& entry : cnf.aux_names) {
                const auto meaning = aux_texts.find(entry.first);
                // Prefers the traced text of an auxiliary variable and falls back on its encoder
                // name. Running after the loop over name_by_var, it wins if a variable is in both
                // maps.
                out.names[static_cast<std::size_t>(entry.first)] =
                    meaning != aux_texts.end() ? meaning->second : entry.second;
                out.auxiliary[static_cast<std::size_t>(entry.first)] = 1;
            }
            report.success = true;
        }
    } catch (const std::bad_alloc&) {
        report.error_message = "out of memory while converting '" + input_path + "'";
    } catch (const std::exception& e) {
        report.error_message = e.what();
    }
    // Callers get either a complete trace or an empty one, not a half-filled structure.
    if (!report.success) out = TracedCNF();
    return report;
}

}  // namespace treeflat

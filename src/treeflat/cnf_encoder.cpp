/*
 * Turns a feature model into clauses over numbered variables, with a positive literal for a
 * selected feature and a negative one for a deselected feature. FMToCNF::transform drives the
 * work: it numbers the features, forces the root, passes the relations to a RelationEncoder and
 * then adds the clauses of the constraints. The encoder holds a reference to the same CNFModel and
 * appends to it. Features must be registered first, because looking up an unknown name throws.
 * Source tracing compares clause counts before and after a step, so it relies on clauses being
 * appended in order. A constraint that cannot be encoded is skipped with a warning, but an
 * expansion beyond the size limit ends the transformation.
 */
#include "treeflat/cnf_encoder.h"

#include <set>
#include <stdexcept>

#include "entry/console.h"

// The first feature with a name takes the next free number. A repeated name returns early and uses
// up no number, so the two maps stay exact inverses of each other.
void CNFModel::add_feature(const std::string& name) {
    if (var_by_name.count(name)) return;
    var_by_name[name] = next_var;
    name_by_var[next_var] = name;
    ++next_var;
}

// Features and auxiliary variables draw from the same counter, so their numbers never overlap. The
// name uses a separate running count: if next_var is 11 and no auxiliary exists yet, the hint
// "chain" yields variable 11 named "aux_1_chain".
int32_t CNFModel::create_auxiliary_variable(const std::string& hint) {
    int32_t var = next_var++;
    ++aux_count;
    std::string name = "aux_" + std::to_string(aux_count);
    if (!hint.empty()) name += "_" + hint;
    aux_names[var] = name;
    return var;
}

// The kind is read back from the name, so a hint containing "chain" right after the underscore
// decides the answer. A feature variable or an unknown number gives an empty string.
std::string CNFModel::get_auxiliary_kind(int32_t var) const {
    auto it = aux_names.find(var);
    if (it == aux_names.end()) return "";
    return it->second.find("_chain") != std::string::npos ? "chain" : "tseitin";
}

bool CNFModel::has_variable(const std::string& name) const { return var_by_name.count(name) > 0; }

// Throws for an unknown name instead of returning 0, which could not serve as a literal because it
// has no negation.
int32_t CNFModel::get_variable(const std::string& name) const {
    auto it = var_by_name.find(name);
    if (it == var_by_name.end()) throw std::runtime_error("Variable not found: " + name);
    return it->second;
}

void CNFModel::add_clause(const Clause& clause) { clauses.push_back(clause); }

std::string CNFModel::to_string() const {
    std::string s = "CNFModel:\n";
    s += "  Features: " + std::to_string(name_by_var.size()) + "\n";
    s += "  Auxiliary variables: " + std::to_string(aux_names.size()) + "\n";
    // next_var is the next free number and numbering starts at 1, so the highest number in use is
    // one less.
    s += "  Total variables: " + std::to_string(next_var - 1) + "\n";
    s += "  Clauses: " + std::to_string(clauses.size()) + "\n";
    if (!clauses.empty()) {
        s += "\nSample clauses:\n";
        for (size_t i = 0; i < clauses.size() && i < 5; ++i) {
            s += "  ";
            // Literals are written in the DIMACS manner, with a closing 0 after the clause. At
            // most five clauses are shown, and the rest are counted.
            for (int32_t lit : clauses[i]) s += std::to_string(lit) + " ";
            s += "0\n";
        }
        if (clauses.size() > 5) s += "  ... (" + std::to_string(clauses.size() - 5) + " more)\n";
    }
    return s;
}

RelationEncoder::RelationEncoder(CNFModel& cnf_model, CNFMode mode) : cnf_(cnf_model), mode_(mode) {}

// The relation holds its parent weakly, so the feature tree must still be alive while its
// relations are encoded. An expired parent throws here.
int32_t RelationEncoder::parent_var(const Relation& relation) const {
    const auto parent = relation.parent.lock();
    if (!parent) throw std::runtime_error("Relation has no parent");
    return cnf_.get_variable(parent->name);
}

// The result keeps the order of relation.children, so position j in it belongs to child j. The
// cardinality encoding depends on that.
std::vector<int32_t> RelationEncoder::child_vars(const Relation& relation) const {
    std::vector<int32_t> vars;
    for (const auto& child : relation.children) {
        if (!child) throw std::runtime_error("Relation has a missing child");
        vars.push_back(cnf_.get_variable(child->name));
    }
    return vars;
}

// Adds (-c or p) for each child, which means a selected child forces its parent. The encodings add
// these clauses last, and note_relation counts on that position to tell them from the group's own
// clauses.
void RelationEncoder::add_child_implies_parent(int32_t p, const std::vector<int32_t>& children) {
    for (int32_t c : children) cnf_.add_clause({-c, p});
}

void RelationEncoder::encode_relation(const Relation& relation) {
    switch (relation.type) {
        case RelationType::MANDATORY: encode_mandatory(relation); return;
        case RelationType::OPTIONAL: encode_optional(relation); return;
        case RelationType::OR: encode_or(relation); return;
        case RelationType::ALTERNATIVE: encode_alternative(relation); return;
        case RelationType::CARDINALITY: encode_cardinality(relation); return;
    }
    throw std::runtime_error("Unknown relation type");
}

// The two clauses make parent and child equivalent. The child-needs-parent clause must stay
// second, so that source tracing labels the first one as the group's.
void RelationEncoder::encode_mandatory(const Relation& relation) {
    if (relation.children.size() != 1) throw std::runtime_error("Mandatory relation must have exactly 1 child");
    int32_t p = parent_var(relation);
    int32_t c = child_vars(relation)[0];
    cnf_.add_clause({-p, c});
    cnf_.add_clause({-c, p});
}

// The single clause lets the child be absent under a selected parent but not present without it.
void RelationEncoder::encode_optional(const Relation& relation) {
    if (relation.children.size() != 1) throw std::runtime_error("Optional relation must have exactly 1 child");
    int32_t p = parent_var(relation);
    cnf_.add_clause({-child_vars(relation)[0], p});
}

void RelationEncoder::encode_or(const Relation& relation) {
    if (relation.children.empty()) throw std::runtime_error("Or relation must have at least 1 child");
    int32_t p = parent_var(relation);
    auto cs = child_vars(relation);
    // A selected parent needs at least one child: for parent 1 and children 2 and 3 the clause is
    // (-1 2 3).
    Clause some{-p};
    some.insert(some.end(), cs.begin(), cs.end());
    cnf_.add_clause(some);
    add_child_implies_parent(p, cs);
}

namespace {

// Builds the opening of a size limit message. It runs before parent_var has checked the parent, so
// an expired parent gives an empty name here instead of an exception. The line is left out when it
// is not positive.
std::string group_place(const Relation& relation, const char* kind) {
    std::string where = relation.line > 0 ? "line " + std::to_string(relation.line) + ": " : std::string();
    const auto parent = relation.parent.lock();
    return where + "the " + kind + " group under feature '" + (parent ? parent->name : "") +
           "' with " + std::to_string(relation.children.size()) + " children";
}

}  // namespace

void RelationEncoder::encode_alternative(const Relation& relation) {
    if (relation.children.size() < 2) throw std::runtime_error("Alternative relation must have at least 2 children");
    // Widened to 64 bits so that the product below cannot overflow for a large group.
    const int64_t n = static_cast<int64_t>(relation.children.size());
    // The pairwise exclusions grow with the square of the group size.
    if (n * (n - 1) > treeflat::kMaxGeneratedSize)
        throw treeflat::ExpansionLimitError(group_place(relation, "alternative") + " would need more than " +
                                            std::to_string(treeflat::kMaxGeneratedSize) +
                                            " clauses or literals; split the group");
    int32_t p = parent_var(relation);
    auto cs = child_vars(relation);
    Clause some{-p};
    some.insert(some.end(), cs.begin(), cs.end());
    // This clause demands at least one child, and the pairs below forbid two at once. Together
    // they give exactly one child under a selected parent. Four children need 6 pair clauses with
    // 12 literals, which is the n * (n - 1) tested above.
    cnf_.add_clause(some);
    for (size_t i = 0; i < cs.size(); ++i)
        for (size_t j = i + 1; j < cs.size(); ++j) cnf_.add_clause({-cs[i], -cs[j]});
    add_child_implies_parent(p, cs);
}

void RelationEncoder::encode_cardinality(const Relation& relation) {
    const int32_t n = static_cast<int32_t>(relation.children.size());
    // An upper bound of -1 means unbounded, so then only the lower bound is tested.
    auto allowed = [&](int32_t k) { return k >= relation.lower && (relation.upper == -1 || k <= relation.upper); };
    // Every forbidden subset becomes one clause of n + 1 literals: count them first.
    double literals = 0;
    // Kept as a double because binomial coefficients soon outgrow the integer types. The loop
    // steps from C(n, k) to C(n, k + 1) with one multiplication and one division. For n = 3 and
    // bounds [1..2], k = 0 and k = 3 are forbidden, giving 1 * 4 + 1 * 4 = 8 literals.
    double binom = 1;  // C(n, k)
    for (int32_t k = 0; k <= n; ++k) {
        if (!allowed(k)) literals += binom * (n + 1);
        binom = binom * (n - k) / (k + 1);
    }
    if (literals > static_cast<double>(treeflat::kMaxGeneratedSize)) {
        std::string bounds = "[" + std::to_string(relation.lower) + ".." +
                             (relation.upper == -1 ? std::string("*") : std::to_string(relation.upper)) + "]";
        throw treeflat::ExpansionLimitError(group_place(relation, ("cardinality " + bounds).c_str()) +
                                            " would need more than " + std::to_string(treeflat::kMaxGeneratedSize) +
                                            " clauses or literals to encode");
    }
    int32_t p = parent_var(relation);
    auto cs = child_vars(relation);
    // Each forbidden selection is ruled out by a clause that is false just for that selection
    // under a selected parent. With three children and bounds [1..2], k = 0 gives (-p c0 c1 c2)
    // and k = 3 gives (-p -c0 -c1 -c2). Bounds that allow every count add no clause here. A group
    // without children and a lower bound of 1 gets (-p), so its parent can never be selected.
    for (int32_t k = 0; k <= n; ++k) {
        if (allowed(k)) continue;
        for (const auto& subset : generate_combinations(n, k)) {
            Clause clause{-p};
            size_t s = 0;
            for (int32_t j = 0; j < n; ++j) {
                // The subset is in ascending order, so one cursor s moving along with j finds its
                // members without a search. Members are negated and the other children stay
                // positive.
                bool in = s < subset.size() && subset[s] == j;
                if (in) ++s;
                clause.push_back(in ? -cs[j] : cs[j]);
            }
            cnf_.add_clause(clause);
        }
    }
    add_child_implies_parent(p, cs);
}

// Lists the k-element subsets of 0..n-1 in lexicographic order. For n = 4 and k = 2 that is 01,
// 02, 03, 12, 13, 23. With k = 0 the result holds one empty subset, not none, and the cardinality
// encoding needs it to forbid the empty selection.
std::vector<std::vector<int32_t>> RelationEncoder::generate_combinations(int32_t n, int32_t k) {
    std::vector<std::vector<int32_t>> out;
    if (k < 0 || k > n) return out;
    std::vector<int32_t> current(k);
    for (int32_t i = 0; i < k; ++i) current[i] = i;
    while (true) {
        out.push_back(current);
        // Position i can hold at most n - k + i, so the search runs from the right for a position
        // that can still grow. From 03 with n = 4, the 3 is at its limit, the 0 becomes 1, and the
        // refill below gives 12. When no position can grow, the last subset has been stored.
        int32_t i = k - 1;
        while (i >= 0 && current[i] == n - k + i) --i;
        if (i < 0) break;
        ++current[i];
        for (int32_t j = i + 1; j < k; ++j) current[j] = current[j - 1] + 1;
    }
    return out;
}

FMToCNF::FMToCNF(std::shared_ptr<FeatureModel> model) : model_(std::move(model)) {}

// Must be called before transform, and what the pointers refer to must outlive that call. Either
// may be null to leave out that record. Pass sources empty, since entries already in it would be
// taken for those of the first clauses.
void FMToCNF::trace(std::vector<treeflat::ClauseSource>* sources, std::map<int32_t, std::string>* aux_texts) {
    sources_ = sources;
    aux_texts_ = aux_texts;
}

namespace {

const char* infix(ASTOperation operation) {
    switch (operation) {
        case ASTOperation::AND: return " & ";
        case ASTOperation::OR: return " | ";
        case ASTOperation::IMPLIES: return " => ";
        case ASTOperation::EQUIVALENCE: return " <=> ";
        default: return " ? ";
    }
}

// The operators of a Boolean tree in the order in which the Tseitin encoding gives them their
// variables (children first), each written like a constraint; returns the text of `node`.
std::string operator_texts(const ASTNode& node, std::vector<std::string>& out) {
    // A leaf is returned as text but not added to `out`, because it needs no variable of its own.
    if (node.kind != ASTNodeKind::OPERATION) return node.value;
    std::string text;
    if (node.operation == ASTOperation::NOT && node.children.size() == 1) {
        text = "!" + operator_texts(*node.children[0], out);
    } else if (node.children.size() == 2) {
        // The left text is taken in its own statement because both calls append to `out`. Inside
        // one expression their order would not be fixed, and the texts could end up with the wrong
        // variables.
        std::string left = operator_texts(*node.children[0], out);
        text = "(" + left + infix(node.operation) + operator_texts(*node.children[1], out) + ")";
    }
    // An operation of another shape still appends its empty text, so later texts keep their
    // positions.
    out.push_back(text);
    return text;
}

std::string group_kind(const Relation& relation) {
    switch (relation.type) {
        case RelationType::MANDATORY: return "mandatory";
        case RelationType::OPTIONAL: return "optional";
        case RelationType::OR: return "or";
        case RelationType::ALTERNATIVE: return "alternative";
        case RelationType::CARDINALITY: break;
    }
    return "[" + std::to_string(relation.lower) + ".." +
           (relation.upper == -1 ? std::string("*") : std::to_string(relation.upper)) + "]";
}

}  // namespace

// Gives `source` to every clause added since the last note.
void FMToCNF::note(const treeflat::ClauseSource& source) {
    // resize fills just the new places, so earlier entries keep their sources.
    if (sources_) sources_->resize(cnf_.clauses.size(), source);
}

// Every relation encoding ends with one clause per child saying that the child needs its
// parent; the clauses before those come from the group itself.
void FMToCNF::note_relation(const Relation& relation, std::size_t from) {
    if (!sources_) return;
    const auto owner = relation.parent.lock();
    const std::string parent = owner ? owner->name : std::string();
    // `from` is the clause count before the relation was encoded. An or group with 3 children that
    // starts at 10 adds 4 clauses: entry 10 is labelled as the group and 11 to 13 as the children.
    // An optional relation adds one clause, so it gets a child entry and no group entry.
    const std::size_t added = cnf_.clauses.size() - from;
    const std::size_t children = relation.children.size() <= added ? relation.children.size() : 0;
    sources_->resize(from + added - children,
                     {treeflat::ClauseSource::Kind::GROUP, relation.line, group_kind(relation), parent});
    for (const auto& child : relation.children) {
        // Keeps the list from growing past the clauses it describes.
        if (sources_->size() == cnf_.clauses.size()) break;
        sources_->push_back({treeflat::ClauseSource::Kind::CHILD, child ? child->line : 0,
                             child ? child->name : std::string(), parent});
    }
}

void FMToCNF::note_constraint(const Constraint& constraint, int32_t first_aux) {
    note({treeflat::ClauseSource::Kind::CONSTRAINT, constraint.line, constraint.text, ""});
    // If first_aux equals next_var, the constraint created no auxiliary variables and there is
    // nothing to name.
    if (!aux_texts_ || !constraint.expression || first_aux == cnf_.next_var) return;
    std::vector<std::string> texts;
    operator_texts(*constraint.expression, texts);
    // The i-th operator belongs to the i-th variable drawn. For !(A & B) with first_aux 10,
    // variable 10 gets "(A & B)" and 11 gets "!(A & B)". The second test stops the texts from
    // naming variables that were not created.
    for (std::size_t i = 0; i < texts.size() && first_aux + static_cast<int32_t>(i) < cnf_.next_var; ++i)
        (*aux_texts_)[first_aux + static_cast<int32_t>(i)] = texts[i];
}

void FMToCNF::skip(const Constraint& constraint, const std::string& reason) {
    // The record goes into the shared model, so other holders of it see the skipped constraint
    // too. It keeps the raw text, while the console gets the printable form.
    model_->skipped.push_back({constraint.text, constraint.line, reason});
    cv::err() << "Warning: line " << constraint.line << ": constraint \"" << cv::printable(constraint.text)
              << "\" was skipped: " << cv::printable(reason) << "." << std::endl;
}

CNFModel FMToCNF::transform(CNFMode mode) {
    mode_ = mode;
    cnf_.mode_name = mode == CNFMode::STRAIGHTFORWARD ? "straightforward" : "tseitin";
    if (!model_) throw std::runtime_error("Feature model has no root");

    // Features get 1..F in pre-order; a repeated name shares the first one's variable,
    // which silently merges two features, so say so once per name.
    std::map<std::string, int32_t> first_line;
    std::set<std::string> reported;
    for (const auto& feature : model_->get_features()) {
        auto seen = first_line.find(feature->name);
        if (seen == first_line.end()) {
            first_line[feature->name] = feature->line;
        } else if (reported.insert(feature->name).second) {
            cv::err() << "Warning: line " << feature->line << ": feature \"" << cv::printable(feature->name)
                      << "\" has the same name as the feature at line " << seen->second
                      << "; both are encoded as one variable." << std::endl;
            duplicate_names.push_back("line " + std::to_string(feature->line) + ": feature \"" + feature->name +
                                      "\" has the same name as the feature at line " +
                                      std::to_string(seen->second) + "; both are encoded as one variable");
        }
        cnf_.add_feature(feature->name);
        if (feature->abstract) cnf_.abstract_vars.push_back(cnf_.get_variable(feature->name));
    }

    if (!model_->root) throw std::runtime_error("Feature model has no root");
    int32_t r = cnf_.get_variable(model_->root->name);
    // A unit clause: the root is selected in every solution. Without it, deselecting all features
    // would satisfy the relation clauses.
    cnf_.add_clause({r});
    cnf_.root_var = r;
    note({treeflat::ClauseSource::Kind::ROOT, model_->root->line, model_->root->name, ""});

    RelationEncoder encoder(cnf_, mode_);
    for (const auto& relation : model_->get_relations()) {
        // Taken before encoding, so that note_relation can tell how many clauses this relation
        // added.
        const std::size_t from = cnf_.clauses.size();
        encoder.encode_relation(*relation);
        note_relation(*relation, from);
    }

    GetVar get_var = [this](const std::string& name) {
        // The exception is caught in the constraint loop below and turns into a skip, so an
        // undefined name drops one constraint and not the whole model.
        if (!cnf_.has_variable(name)) throw std::runtime_error("Constraint references undefined feature: " + name);
        return cnf_.get_variable(name);
    };
    NewAux new_aux = [this]() { return cnf_.create_auxiliary_variable(""); };
    for (const auto& constraint : model_->constraints) {
        bool pure;
        try {
            pure = constraint->is_pure_boolean();
        } catch (const std::runtime_error& e) {
            skip(*constraint, e.what());
            continue;
        }
        if (!pure) {
            skip(*constraint, "it is not purely Boolean (arithmetic or comparison)");
            continue;
        }
        try {
            // Read before get_clauses, which may draw new variables through new_aux.
            // note_constraint needs the first of them.
            const int32_t first_aux = cnf_.next_var;
            // The clauses are collected in full before any is added, so a constraint that fails
            // midway leaves no partial clauses behind.
            ClauseList clauses = constraint->get_clauses(get_var, new_aux, mode_);
            for (const auto& clause : clauses) cnf_.add_clause(clause);
            note_constraint(*constraint, first_aux);
        } catch (const treeflat::ExpansionLimitError& e) {
            // Long constraints are shortened: the line number finds them.
            std::string text = constraint->text.size() > 100 ? constraint->text.substr(0, 100) + "..." : constraint->text;
            // Unlike the other failures here, this one is thrown on with the line and the
            // shortened text added, so no CNF is returned.
            throw treeflat::ExpansionLimitError("line " + std::to_string(constraint->line) + ": constraint \"" + text +
                                                "\": " + e.what() +
                                                " in straightforward mode; convert the model in Tseitin mode instead (--enable-tseitin)");
        } catch (const std::runtime_error& e) {
            skip(*constraint, std::string(e.what()) +
                                  " (the model may use imported features, which treeflat does not support)");
        }
    }

    // Counts the whole list in the model, including constraints recorded there before this call.
    skipped_count = static_cast<int32_t>(model_->skipped.size());
    if (skipped_count > 0)
        cv::err() << "Warning: " << skipped_count
                  << " constraint(s) contain arithmetic or non-Boolean operators, reference undefined features, or "
                     "use unsupported constructs and were skipped. treeflat supports the Boolean language level of "
                     "UVL only (propositional feature hierarchies and Boolean cross-tree constraints)."
                  << std::endl;
    return cnf_;
}

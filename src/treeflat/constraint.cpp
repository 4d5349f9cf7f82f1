/*
 * Turns expression trees into clauses in one of two ways, and copies and prints them. The
 * straightforward path estimates the result with direct_size, pushes negations down to the leaves
 * with to_nnf, then multiplies the tree out in to_cnf_direct. The Tseitin path walks the tree
 * bottom-up and gives each operator its own variable. Variable numbers come from the caller
 * through get_var and new_aux, so no numbering is stored here. The recursive walks pass their
 * depth to check_depth, which bounds stack use.
 */
#include "treeflat/constraint.h"

#include <sstream>
#include <utility>

namespace {

// The root has depth 0, so a node at depth 2000 is still accepted and one at 2001 throws.
void check_depth(int depth) {
    if (depth > treeflat::kMaxExpressionDepth)
        throw std::runtime_error("expression nested more than " + std::to_string(treeflat::kMaxExpressionDepth) +
                                 " levels deep");
}

int64_t literal_count(const ClauseList& clauses) {
    int64_t n = 0;
    for (const auto& c : clauses) n += static_cast<int64_t>(c.size());
    return n;
}

[[noreturn]] void expansion_too_large() {
    throw treeflat::ExpansionLimitError("its clauses would exceed " + std::to_string(treeflat::kMaxGeneratedSize) +
                                        " clauses or literals");
}

}  // namespace

// The table is indexed by the enum value, so its order must match ASTOperation; a new operator
// needs an entry at the same position. A value past the end gives UNKNOWN instead of reading
// outside the table.
const char* operation_name(ASTOperation operation) {
    static const char* const names[] = {"NOT", "AND", "OR", "IMPLIES", "EQUIVALENCE", "EQUALS", "NOT_EQUALS",
                                        "LOWER", "LOWER_EQUALS", "GREATER", "GREATER_EQUALS", "ADD", "SUB",
                                        "MUL", "DIV", "SUM", "AVG", "LEN", "FLOOR", "CEIL"};
    auto i = static_cast<size_t>(operation);
    return i < sizeof(names) / sizeof(names[0]) ? names[i] : "UNKNOWN";
}

ASTNode::ASTNode(const std::string& name) : kind(ASTNodeKind::LITERAL), value(name) {}
ASTNode::ASTNode(int32_t v) : kind(ASTNodeKind::INT_CONSTANT), int_value(v) {}
ASTNode::ASTNode(double v) : kind(ASTNodeKind::REAL_CONSTANT), real_value(v) {}
ASTNode::ASTNode(ASTOperation op, std::shared_ptr<ASTNode> child)
    : kind(ASTNodeKind::OPERATION), operation(op), children{std::move(child)} {}
ASTNode::ASTNode(ASTOperation op, std::shared_ptr<ASTNode> left, std::shared_ptr<ASTNode> right)
    : kind(ASTNodeKind::OPERATION), operation(op), children{std::move(left), std::move(right)} {}

// Copies are deep: the new tree shares no nodes with the old one, so changing one leaves the other
// alone.
ASTNode::ASTNode(const ASTNode& other) { copy_from(other, 0); }

ASTNode& ASTNode::operator=(const ASTNode& other) {
    if (this != &other) {
        // The full copy is made before any field changes. This keeps the target intact if the
        // depth check throws, and lets a node be assigned from one of its own descendants, which
        // would otherwise be released halfway.
        ASTNode copy(other);
        kind = copy.kind;
        operation = copy.operation;
        value = std::move(copy.value);
        int_value = copy.int_value;
        real_value = copy.real_value;
        children = std::move(copy.children);
    }
    return *this;
}

void ASTNode::copy_from(const ASTNode& other, int depth) {
    check_depth(depth);
    kind = other.kind;
    operation = other.operation;
    value = other.value;
    int_value = other.int_value;
    real_value = other.real_value;
    children.clear();
    for (const auto& child : other.children) {
        if (!child) {
            // Null children keep their position, so the copy has the same child count and fails
            // the same arity checks as the source.
            children.push_back(nullptr);
            continue;
        }
        // The 0 selects the integer constructor as a placeholder; copy_from then overwrites every
        // field.
        auto node = std::make_shared<ASTNode>(0);
        node->copy_from(*child, depth + 1);
        children.push_back(std::move(node));
    }
}

// Relies on the enum order: NOT to EQUIVALENCE are 0 to 4, and EQUALS, the first other operator,
// is 5. Inserting an operator among the first five means changing this bound.
bool ASTNode::is_boolean_operation() const {
    return kind == ASTNodeKind::OPERATION && static_cast<int>(operation) < 5;
}

bool ASTNode::is_pure_boolean_tree() const { return pure_boolean(0); }

// Constants and non-Boolean operators make the answer false, as does a null child. The number of
// children is not checked here; the conversions do that and throw.
bool ASTNode::pure_boolean(int depth) const {
    check_depth(depth);
    if (kind == ASTNodeKind::LITERAL) return true;
    if (!is_boolean_operation()) return false;
    for (const auto& child : children)
        if (!child || !child->pure_boolean(depth + 1)) return false;
    return true;
}

std::string ASTNode::to_string() const {
    std::string out;
    append_text(out, 0);
    return out;
}

// Writes prefix notation, for example (IMPLIES A (NOT B)). A null child leaves just its separating
// space. Reals use the default stream precision of six significant digits.
void ASTNode::append_text(std::string& out, int depth) const {
    check_depth(depth);
    switch (kind) {
        case ASTNodeKind::LITERAL: out += value; return;
        case ASTNodeKind::INT_CONSTANT: out += std::to_string(int_value); return;
        case ASTNodeKind::REAL_CONSTANT: {
            std::ostringstream s;
            s << real_value;
            out += s.str();
            return;
        }
        case ASTNodeKind::OPERATION:
            out += "(";
            out += operation_name(operation);
            for (const auto& child : children) {
                out += " ";
                if (child) child->append_text(out, depth + 1);
            }
            out += ")";
            return;
    }
}

// One counter is shared by the whole recursion, so the limit applies to the complete normal form
// and not to each branch.
std::shared_ptr<ASTNode> ASTNode::to_nnf(bool negate) const {
    int64_t nodes = 0;
    return nnf(negate, 0, nodes);
}

// Returns the normal form of this node, or of its negation when negate is set. The flag travels
// down in place of NOT nodes and takes effect at the leaves: NOT (IMPLIES A B) calls the IMPLIES
// node with negate true and gives (AND A (NOT B)).
std::shared_ptr<ASTNode> ASTNode::nnf(bool negate, int depth, int64_t& nodes) const {
    check_depth(depth);
    // Every leaf of the normal form ends up in at least one clause, so a normal form
    // with more nodes than the limit could never be distributed anyway.
    if (++nodes > treeflat::kMaxGeneratedSize) expansion_too_large();
    if (kind != ASTNodeKind::OPERATION) {
        auto copy = std::make_shared<ASTNode>(*this);
        return negate ? std::make_shared<ASTNode>(ASTOperation::NOT, copy) : copy;
    }
    // Must run before the children are indexed, since the fields are public and a tree can hold
    // any number of children, including null ones.
    auto need = [&](size_t n, const char* message) {
        if (children.size() != n) throw std::runtime_error(message);
        for (const auto& c : children)
            if (!c) throw std::runtime_error(message);
    };
    const int d = depth + 1;
    switch (operation) {
        case ASTOperation::NOT:
            need(1, "NOT must have exactly 1 child");
            // The NOT node disappears and flips the flag, so two nested NOTs cancel out.
            return children[0]->nnf(!negate, d, nodes);
        case ASTOperation::AND:
            need(2, "AND must have exactly 2 children");
            if (!negate)
                return std::make_shared<ASTNode>(ASTOperation::AND, children[0]->nnf(false, d, nodes),
                                                 children[1]->nnf(false, d, nodes));
            // De Morgan: the negation of an AND is the OR of the negated operands; the OR case
            // below mirrors it.
            return std::make_shared<ASTNode>(ASTOperation::OR, children[0]->nnf(true, d, nodes), children[1]->nnf(true, d, nodes));
        case ASTOperation::OR:
            need(2, "OR must have exactly 2 children");
            if (!negate)
                return std::make_shared<ASTNode>(ASTOperation::OR, children[0]->nnf(false, d, nodes),
                                                 children[1]->nnf(false, d, nodes));
            return std::make_shared<ASTNode>(ASTOperation::AND, children[0]->nnf(true, d, nodes), children[1]->nnf(true, d, nodes));
        case ASTOperation::IMPLIES:
            need(2, "IMPLIES must have exactly 2 children");
            if (!negate)
                return std::make_shared<ASTNode>(ASTOperation::OR, children[0]->nnf(true, d, nodes),
                                                 children[1]->nnf(false, d, nodes));
            return std::make_shared<ASTNode>(ASTOperation::AND, children[0]->nnf(false, d, nodes),
                                             children[1]->nnf(true, d, nodes));
        case ASTOperation::EQUIVALENCE: {
            need(2, "EQUIVALENCE must have exactly 2 children");
            const auto& a = children[0];
            const auto& b = children[1];
            // Negating an equivalence flips just the second operand: (a AND b) OR (NOT a AND NOT
            // b) becomes (a AND NOT b) OR (NOT a AND b). Both operands are expanded twice, so
            // nested equivalences double the work at each level, which the node counter bounds.
            auto both = std::make_shared<ASTNode>(ASTOperation::AND, a->nnf(false, d, nodes), b->nnf(negate, d, nodes));
            auto neither = std::make_shared<ASTNode>(ASTOperation::AND, a->nnf(true, d, nodes), b->nnf(!negate, d, nodes));
            return std::make_shared<ASTNode>(ASTOperation::OR, both, neither);
        }
        default: {
            // Non-Boolean operators are kept as they are (with their negation on top).
            auto copy = std::make_shared<ASTNode>(*this);
            return negate ? std::make_shared<ASTNode>(ASTOperation::NOT, copy) : copy;
        }
    }
}

ClauseList ASTNode::to_cnf_direct(const GetVar& get_var) const { return cnf_direct(get_var, 0); }

// Expects a tree already in negation normal form. A literal becomes one clause with one variable,
// AND joins the clause lists and OR multiplies them. Constants and non-Boolean operators reach the
// throw at the end.
ClauseList ASTNode::cnf_direct(const GetVar& get_var, int depth) const {
    check_depth(depth);
    if (kind == ASTNodeKind::LITERAL) return {{get_var(value)}};
    if (kind == ASTNodeKind::OPERATION) {
        switch (operation) {
            case ASTOperation::NOT:
                if (children.size() != 1 || !children[0] || children[0]->kind != ASTNodeKind::LITERAL)
                    throw std::runtime_error("In NNF, NOT should only apply to literals");
                return {{-get_var(children[0]->value)}};
            case ASTOperation::AND: {
                if (children.size() != 2 || !children[0] || !children[1])
                    throw std::runtime_error("AND must have exactly 2 children");
                ClauseList out = children[0]->cnf_direct(get_var, depth + 1);
                ClauseList right = children[1]->cnf_direct(get_var, depth + 1);
                // Both totals are checked before the lists are joined, so an oversized result is
                // refused without growing the first list.
                if (static_cast<int64_t>(out.size() + right.size()) > treeflat::kMaxGeneratedSize ||
                    literal_count(out) + literal_count(right) > treeflat::kMaxGeneratedSize)
                    expansion_too_large();
                out.insert(out.end(), std::make_move_iterator(right.begin()), std::make_move_iterator(right.end()));
                return out;
            }
            case ASTOperation::OR: {
                if (children.size() != 2 || !children[0] || !children[1])
                    throw std::runtime_error("OR must have exactly 2 children");
                ClauseList left = children[0]->cnf_direct(get_var, depth + 1);
                ClauseList right = children[1]->cnf_direct(get_var, depth + 1);
                return distribute_or(left, right);
            }
            default: break;
        }
    }
    throw std::runtime_error("Unexpected operation in CNF conversion: " + to_string());
}

// Pairs each clause of a with each clause of b: {1},{2} with {3,4} gives {1,3,4},{2,3,4}. Repeated
// literals and clauses such as {1,-1} are kept. An empty list stands for true, so if either side
// is empty the result is empty too.
ClauseList ASTNode::distribute_or(const ClauseList& a, const ClauseList& b) {
    // Sizes are checked before anything is built: the product can be enormous.
    const int64_t na = static_cast<int64_t>(a.size()), nb = static_cast<int64_t>(b.size());
    // Dividing avoids overflow in na * nb. With na = 4000 the quotient is 2500, so nb = 3000 is
    // refused. The na > 0 test guards the division.
    if (na > 0 && nb > treeflat::kMaxGeneratedSize / na) expansion_too_large();
    // Each clause of a is repeated nb times and each clause of b na times.
    const int64_t literals = nb * literal_count(a) + na * literal_count(b);
    if (literals > treeflat::kMaxGeneratedSize) expansion_too_large();
    ClauseList out;
    out.reserve(static_cast<size_t>(na * nb));
    for (const auto& p : a) {
        for (const auto& q : b) {
            Clause c;
            c.reserve(p.size() + q.size());
            c.insert(c.end(), p.begin(), p.end());
            c.insert(c.end(), q.begin(), q.end());
            out.push_back(std::move(c));
        }
    }
    return out;
}

// These helpers make r equal to the operator's result in both directions. Here x true forces r
// false through the second clause, and x false forces r true through the first.
void ASTNode::add_not_clauses(int32_t r, int32_t x, ClauseList& clauses) {
    clauses.push_back({r, x});
    clauses.push_back({-r, -x});
}

// The first two clauses say that r implies x and y; the third makes r true once both are.
void ASTNode::add_and_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses) {
    clauses.push_back({-r, x});
    clauses.push_back({-r, y});
    clauses.push_back({r, -x, -y});
}

// The first clause lets r be true only if x or y is; the other two make r true as soon as one of
// them is.
void ASTNode::add_or_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses) {
    clauses.push_back({-r, x, y});
    clauses.push_back({r, -x});
    clauses.push_back({r, -y});
}

// r can be false only when x is true and y is false: x false triggers the second clause and y true
// the third.
void ASTNode::add_implies_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses) {
    clauses.push_back({-r, -x, y});
    clauses.push_back({r, x});
    clauses.push_back({r, -y});
}

// The first two clauses forbid r when x and y differ; the last two force r when both are false or
// both are true.
void ASTNode::add_equivalence_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses) {
    clauses.push_back({-r, x, -y});
    clauses.push_back({-r, -x, y});
    clauses.push_back({r, x, y});
    clauses.push_back({r, -x, -y});
}

int32_t ASTNode::tseitin_transform(ClauseList& clauses, const GetVar& get_var, const NewAux& new_aux) const {
    return tseitin(clauses, get_var, new_aux, 0);
}

// Returns the variable that stands for this subtree, without asserting it. With A = 1, B = 2 and
// new_aux giving 3 then 4, (OR A (NOT B)) adds {3,2},{-3,-2} for the NOT, then
// {-4,1,3},{4,-1},{4,-3} for the OR, and returns 4.
int32_t ASTNode::tseitin(ClauseList& clauses, const GetVar& get_var, const NewAux& new_aux, int depth) const {
    check_depth(depth);
    if (kind == ASTNodeKind::LITERAL) return get_var(value);
    if (kind != ASTNodeKind::OPERATION || !is_boolean_operation())
        throw std::runtime_error("Unexpected operation in CNF conversion: " + to_string());
    if (operation == ASTOperation::NOT) {
        if (children.size() != 1 || !children[0]) throw std::runtime_error("NOT operation must have exactly 1 child");
        int32_t x = children[0]->tseitin(clauses, get_var, new_aux, depth + 1);
        int32_t r = new_aux();
        add_not_clauses(r, x, clauses);
        return r;
    }
    if (children.size() != 2 || !children[0] || !children[1])
        throw std::runtime_error(std::string(operation_name(operation)) + " operation must have exactly 2 children");
    // Children are converted before new_aux is called, so an operator is numbered after its
    // operands. Reordering these calls changes the variable numbers in the output.
    int32_t x = children[0]->tseitin(clauses, get_var, new_aux, depth + 1);
    int32_t y = children[1]->tseitin(clauses, get_var, new_aux, depth + 1);
    int32_t r = new_aux();
    switch (operation) {
        case ASTOperation::AND: add_and_clauses(r, x, y, clauses); break;
        case ASTOperation::OR: add_or_clauses(r, x, y, clauses); break;
        case ASTOperation::IMPLIES: add_implies_clauses(r, x, y, clauses); break;
        // Just EQUIVALENCE gets here: NOT returned earlier and non-Boolean operators were rejected
        // above.
        default: add_equivalence_clauses(r, x, y, clauses); break;
    }
    return r;
}

namespace {

// Clause and literal counts of the straightforward clauses of a tree and of its negation,
// computed without building them.
struct DirectSize {
    double clauses_pos, literals_pos, clauses_neg, literals_neg;
};

std::pair<double, double> size_and(double ca, double la, double cb, double lb) { return {ca + cb, la + lb}; }
// Same arithmetic as distribute_or: 2 clauses with 3 literals and 4 clauses with 8 literals give 8
// clauses and 3*4 + 8*2 = 28 literals.
std::pair<double, double> size_or(double ca, double la, double cb, double lb) { return {ca * cb, la * cb + lb * ca}; }

// Computes both polarities in one pass, because NOT swaps them and EQUIVALENCE needs both. The
// cases must mirror nnf, or the estimate no longer matches what is built. Malformed or non-Boolean
// nodes count as one clause; the conversion itself reports them.
DirectSize direct_size(const ASTNode& n, int depth) {
    check_depth(depth);
    if (n.kind != ASTNodeKind::OPERATION || n.children.empty() || !n.children[0]) return {1, 1, 1, 1};
    DirectSize a = direct_size(*n.children[0], depth + 1);
    if (n.operation == ASTOperation::NOT) return {a.clauses_neg, a.literals_neg, a.clauses_pos, a.literals_pos};
    if (n.children.size() < 2 || !n.children[1]) return {1, 1, 1, 1};
    DirectSize b = direct_size(*n.children[1], depth + 1);
    std::pair<double, double> pos, neg;
    switch (n.operation) {
        case ASTOperation::AND:
            pos = size_and(a.clauses_pos, a.literals_pos, b.clauses_pos, b.literals_pos);
            neg = size_or(a.clauses_neg, a.literals_neg, b.clauses_neg, b.literals_neg);
            break;
        case ASTOperation::OR:
            pos = size_or(a.clauses_pos, a.literals_pos, b.clauses_pos, b.literals_pos);
            neg = size_and(a.clauses_neg, a.literals_neg, b.clauses_neg, b.literals_neg);
            break;
        case ASTOperation::IMPLIES:
            pos = size_or(a.clauses_neg, a.literals_neg, b.clauses_pos, b.literals_pos);
            neg = size_and(a.clauses_pos, a.literals_pos, b.clauses_neg, b.literals_neg);
            break;
        case ASTOperation::EQUIVALENCE: {
            // For two plain literals each half has 2 clauses and 2 literals, so the OR gives 4
            // clauses and 8 literals.
            auto both = size_and(a.clauses_pos, a.literals_pos, b.clauses_pos, b.literals_pos);
            auto neither = size_and(a.clauses_neg, a.literals_neg, b.clauses_neg, b.literals_neg);
            pos = size_or(both.first, both.second, neither.first, neither.second);
            auto left = size_and(a.clauses_pos, a.literals_pos, b.clauses_neg, b.literals_neg);
            auto right = size_and(a.clauses_neg, a.literals_neg, b.clauses_pos, b.literals_pos);
            neg = size_or(left.first, left.second, right.first, right.second);
            break;
        }
        default: return {1, 1, 1, 1};
    }
    return {pos.first, pos.second, neg.first, neg.second};
}

}  // namespace

ClauseList ASTNode::get_clauses(const GetVar& get_var, const NewAux& new_aux, CNFMode mode) const {
    if (mode == CNFMode::STRAIGHTFORWARD) {
        // Refuse an exponential distribution before spending time and memory on it.
        DirectSize size = direct_size(*this, 0);
        const double limit = static_cast<double>(treeflat::kMaxGeneratedSize);
        // The positive counts suffice, since the constraint is asserted as it stands and not
        // negated.
        if (size.clauses_pos > limit || size.literals_pos > limit) expansion_too_large();
        return to_nnf(false)->to_cnf_direct(get_var);
    }
    ClauseList clauses;
    int32_t r = tseitin_transform(clauses, get_var, new_aux);
    // The other clauses just define r; this unit clause is what requires the constraint to hold.
    clauses.push_back({r});
    return clauses;
}

Constraint::Constraint(std::string name_, std::shared_ptr<ASTNode> expression_)
    : name(std::move(name_)), expression(std::move(expression_)) {}

ClauseList Constraint::get_clauses(const GetVar& get_var, const NewAux& new_aux, CNFMode mode) const {
    // A missing expression adds no clauses and so restricts nothing; is_pure_boolean accepts it
    // for the same reason.
    if (!expression) return {};
    return expression->get_clauses(get_var, new_aux, mode);
}

bool Constraint::is_pure_boolean() const { return !expression || expression->is_pure_boolean_tree(); }

std::string Constraint::to_string() const {
    std::string s = "Constraint(" + name;
    if (expression) s += ": " + expression->to_string();
    return s + ")";
}

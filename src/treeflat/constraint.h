// Cross-tree constraints as expression trees, and their clauses: straightforward
// (negation normal form, then distribution) or Tseitin (one variable per operator).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

enum class ASTNodeKind { OPERATION = 0, LITERAL = 1, INT_CONSTANT = 2, REAL_CONSTANT = 3 };

enum class ASTOperation {
    NOT = 0, AND, OR, IMPLIES, EQUIVALENCE,
    EQUALS, NOT_EQUALS, LOWER, LOWER_EQUALS, GREATER, GREATER_EQUALS,
    ADD, SUB, MUL, DIV,
    SUM, AVG, LEN, FLOOR, CEIL
};

enum class CNFMode { TSEITIN = 0, STRAIGHTFORWARD = 1 };

using Clause = std::vector<int32_t>;
using ClauseList = std::vector<Clause>;
using GetVar = std::function<int32_t(const std::string&)>;
using NewAux = std::function<int32_t()>;

namespace treeflat {

// Straightforward distribution and cardinality subsets are exponential; past this many
// clauses or literals a conversion stops instead of exhausting the machine.
constexpr int64_t kMaxGeneratedSize = 10000000;

// Expression trees deeper than this are refused rather than walked recursively.
constexpr int kMaxExpressionDepth = 2000;

// Thrown when an encoding would exceed kMaxGeneratedSize; it ends the conversion
// instead of skipping one constraint.
class ExpansionLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace treeflat

class ASTNode {
public:
    explicit ASTNode(const std::string& name);
    explicit ASTNode(const char* name) : ASTNode(std::string(name)) {}
    explicit ASTNode(int32_t value);
    explicit ASTNode(double value);
    ASTNode(ASTOperation operation, std::shared_ptr<ASTNode> child);
    ASTNode(ASTOperation operation, std::shared_ptr<ASTNode> left, std::shared_ptr<ASTNode> right);
    ASTNode(const ASTNode& other);
    ASTNode& operator=(const ASTNode& other);

    ASTNodeKind kind = ASTNodeKind::LITERAL;
    ASTOperation operation = ASTOperation::NOT;
    std::string value;
    int32_t int_value = 0;
    double real_value = 0.0;
    std::vector<std::shared_ptr<ASTNode>> children;

    bool is_boolean_operation() const;
    bool is_pure_boolean_tree() const;
    std::string to_string() const;

    std::shared_ptr<ASTNode> to_nnf(bool negate) const;
    ClauseList to_cnf_direct(const GetVar& get_var) const;
    static ClauseList distribute_or(const ClauseList& a, const ClauseList& b);
    int32_t tseitin_transform(ClauseList& clauses, const GetVar& get_var, const NewAux& new_aux) const;
    ClauseList get_clauses(const GetVar& get_var, const NewAux& new_aux, CNFMode mode) const;

    static void add_not_clauses(int32_t r, int32_t x, ClauseList& clauses);
    static void add_and_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses);
    static void add_or_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses);
    static void add_implies_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses);
    static void add_equivalence_clauses(int32_t r, int32_t x, int32_t y, ClauseList& clauses);

private:
    void copy_from(const ASTNode& other, int depth);
    bool pure_boolean(int depth) const;
    void append_text(std::string& out, int depth) const;
    std::shared_ptr<ASTNode> nnf(bool negate, int depth, int64_t& nodes) const;
    ClauseList cnf_direct(const GetVar& get_var, int depth) const;
    int32_t tseitin(ClauseList& clauses, const GetVar& get_var, const NewAux& new_aux, int depth) const;
};

const char* operation_name(ASTOperation operation);

class Constraint {
public:
    Constraint(std::string name, std::shared_ptr<ASTNode> expression);

    std::string name;
    std::shared_ptr<ASTNode> expression;
    std::string text;
    int32_t line = 0;

    ClauseList get_clauses(const GetVar& get_var, const NewAux& new_aux, CNFMode mode) const;
    bool is_pure_boolean() const;
    std::string to_string() const;
};

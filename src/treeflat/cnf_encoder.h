// Encoding a feature model as CNF: one variable per feature name, the root as a unit
// clause, fixed clauses per relation type, and the clauses of the Boolean constraints.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "treeflat/constraint.h"
#include "treeflat/feature_model.h"
#include "treeflat/treeflat.h"

class CNFModel {
public:
    std::map<std::string, int32_t> var_by_name;
    std::map<int32_t, std::string> name_by_var;
    std::map<int32_t, std::string> aux_names;
    ClauseList clauses;
    int32_t next_var = 1;
    int32_t aux_count = 0;
    std::string mode_name = "straightforward";
    int32_t root_var = 0;
    std::vector<int32_t> abstract_vars;

    void add_feature(const std::string& name);
    int32_t create_auxiliary_variable(const std::string& hint);
    std::string get_auxiliary_kind(int32_t var) const;
    bool has_variable(const std::string& name) const;
    int32_t get_variable(const std::string& name) const;
    void add_clause(const Clause& clause);
    std::string to_string() const;
};

class RelationEncoder {
public:
    RelationEncoder(CNFModel& cnf_model, CNFMode mode);

    void encode_relation(const Relation& relation);
    void encode_mandatory(const Relation& relation);
    void encode_optional(const Relation& relation);
    void encode_or(const Relation& relation);
    void encode_alternative(const Relation& relation);
    void encode_cardinality(const Relation& relation);

    // Subsets of size k of {0..n-1}, ascending, in lexicographic order.
    static std::vector<std::vector<int32_t>> generate_combinations(int32_t n, int32_t k);

private:
    int32_t parent_var(const Relation& relation) const;
    std::vector<int32_t> child_vars(const Relation& relation) const;
    void add_child_implies_parent(int32_t p, const std::vector<int32_t>& children);

    CNFModel& cnf_;
    CNFMode mode_;
};

class FMToCNF {
public:
    explicit FMToCNF(std::shared_ptr<FeatureModel> model);

    CNFModel transform(CNFMode mode);
    // Makes transform() record the source of every clause it adds into `sources`, and what each
    // auxiliary variable stands for into `aux_texts`.
    void trace(std::vector<treeflat::ClauseSource>* sources, std::map<int32_t, std::string>* aux_texts);
    int32_t skipped_count = 0;
    // One message per feature name used by more than one feature (their variables merge).
    std::vector<std::string> duplicate_names;

private:
    void skip(const Constraint& constraint, const std::string& reason);
    void note(const treeflat::ClauseSource& source);
    void note_relation(const Relation& relation, std::size_t from);
    void note_constraint(const Constraint& constraint, int32_t first_aux);

    std::shared_ptr<FeatureModel> model_;
    CNFModel cnf_;
    CNFMode mode_ = CNFMode::STRAIGHTFORWARD;
    std::vector<treeflat::ClauseSource>* sources_ = nullptr;
    std::map<int32_t, std::string>* aux_texts_ = nullptr;
};

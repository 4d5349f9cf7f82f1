// The feature tree of a UVL model: features, the relations (groups) that join a
// parent to its children, and the cross-tree constraints.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "treeflat/constraint.h"

class Relation;

class Feature : public std::enable_shared_from_this<Feature> {
public:
    explicit Feature(std::string name);

    std::string name;
    // Non-owning, so that a child never keeps its parent alive.
    std::weak_ptr<Feature> parent;
    std::vector<std::shared_ptr<Relation>> relations;
    bool abstract = false;
    std::string type = "Boolean";
    // 1-based source line, 0 when the feature was not read from a file.
    int32_t line = 0;

    void add_relation(const std::shared_ptr<Relation>& relation);
    std::shared_ptr<Relation> add_relation(const std::vector<std::shared_ptr<Feature>>& children,
                                           int32_t lower, int32_t upper);
    std::vector<std::shared_ptr<Feature>> get_all_children() const;
    std::string to_string() const;
    std::string tree_to_string(int depth) const;
};

enum class RelationType { MANDATORY = 0, OPTIONAL = 1, OR = 2, ALTERNATIVE = 3, CARDINALITY = 4 };

const char* relation_type_name(RelationType type);

class Relation {
public:
    Relation(const std::shared_ptr<Feature>& parent, std::vector<std::shared_ptr<Feature>> children,
             int32_t lower, int32_t upper);

    // Non-owning like Feature::parent: the tree is owned from the root down only and holds no
    // reference cycle, so it is freed on every way out, a conversion that fails half-way included.
    std::weak_ptr<Feature> parent;
    std::vector<std::shared_ptr<Feature>> children;
    int32_t lower;
    int32_t upper;  // -1: no upper bound
    RelationType type;
    // Source line of the group keyword, 0 when unknown.
    int32_t line = 0;

    RelationType determine_type() const;
    std::string to_string() const;
};

class FeatureModel {
public:
    struct SkippedConstraint {
        std::string text;
        int32_t line = 0;
        std::string reason;
    };
    struct FeatureCardinality {
        std::string name;
        std::string cardinality;
        int32_t line = 0;
    };

    explicit FeatureModel(std::shared_ptr<Feature> root);

    std::shared_ptr<Feature> root;
    std::vector<std::shared_ptr<Constraint>> constraints;
    std::vector<SkippedConstraint> skipped;
    std::vector<FeatureCardinality> feature_cardinalities;
    std::map<std::string, std::shared_ptr<Feature>> feature_map;

    void add_constraint(const std::shared_ptr<Constraint>& constraint);
    std::shared_ptr<Feature> find_feature(const std::string& name) const;
    std::vector<std::shared_ptr<Feature>> get_features() const;
    std::vector<std::shared_ptr<Relation>> get_relations() const;
    void build_feature_map();
    std::string to_string() const;
};

// Drops the model after clearing the links of every feature, so that nothing kept elsewhere
// (a feature or a relation) holds on to the rest of the tree.
void release_model(std::shared_ptr<FeatureModel>& model);

/*
 * Builds the feature tree, answers queries on it and prints it. Relations are attached through
 * Feature::add_relation, which also points each child back at its parent; a FeatureModel then
 * wraps the root and indexes the features by name. Both tree walks gather the children of a
 * feature with get_all_children and keep an explicit stack, and get_relations, the name index, the
 * printed counts and release_model all rest on get_features. The name index is a snapshot: after
 * the tree changes, build_feature_map has to run again before find_feature sees the change.
 */
#include "treeflat/feature_model.h"

#include <utility>

Feature::Feature(std::string name_) : name(std::move(name_)) {}

// The relation's own parent is not set here, so it must have been built with this feature as
// parent. The feature has to be owned by a shared_ptr already, or shared_from_this throws
// std::bad_weak_ptr.
void Feature::add_relation(const std::shared_ptr<Relation>& relation) {
    relations.push_back(relation);
    for (const auto& child : relation->children)
        if (child) child->parent = shared_from_this();
}

std::shared_ptr<Relation> Feature::add_relation(const std::vector<std::shared_ptr<Feature>>& children,
                                                int32_t lower, int32_t upper) {
    auto relation = std::make_shared<Relation>(shared_from_this(), children, lower, upper);
    add_relation(relation);
    return relation;
}

// Null children are kept in the result, so callers test each entry.
std::vector<std::shared_ptr<Feature>> Feature::get_all_children() const {
    std::vector<std::shared_ptr<Feature>> all;
    for (const auto& relation : relations)
        all.insert(all.end(), relation->children.begin(), relation->children.end());
    return all;
}

std::string Feature::to_string() const {
    std::string s = "Feature(" + name;
    if (auto p = parent.lock()) s += ", parent=" + p->name;
    if (!relations.empty()) s += ", " + std::to_string(relations.size()) + " relation(s)";
    return s + ")";
}

std::string Feature::tree_to_string(int depth) const {
    // Iterative pre-order walk: deep trees must not exhaust the stack.
    std::string out;
    std::vector<std::pair<const Feature*, int>> stack{{this, depth}};
    while (!stack.empty()) {
        auto [feature, level] = stack.back();
        stack.pop_back();
        out.append(static_cast<size_t>(2 * level), ' ');
        out += feature->name;
        for (const auto& relation : feature->relations) {
            out += " [";
            switch (relation->type) {
                case RelationType::MANDATORY: out += "mandatory"; break;
                case RelationType::OPTIONAL: out += "optional"; break;
                case RelationType::OR: out += "or"; break;
                case RelationType::ALTERNATIVE: out += "alternative"; break;
                case RelationType::CARDINALITY:
                    out += std::to_string(relation->lower) + ".." + std::to_string(relation->upper);
                    break;
            }
            out += "]";
        }
        out += "\n";
        // Children are pushed in reverse so that the first one is popped first. Their group is not
        // shown, only their level, at two spaces per step.
        auto children = feature->get_all_children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) stack.push_back({it->get(), level + 1});
    }
    return out;
}

const char* relation_type_name(RelationType type) {
    switch (type) {
        case RelationType::MANDATORY: return "MANDATORY";
        case RelationType::OPTIONAL: return "OPTIONAL";
        case RelationType::OR: return "OR";
        case RelationType::ALTERNATIVE: return "ALTERNATIVE";
        case RelationType::CARDINALITY: return "CARDINALITY";
    }
    return "UNKNOWN";
}

Relation::Relation(const std::shared_ptr<Feature>& parent_, std::vector<std::shared_ptr<Feature>> children_,
                   int32_t lower_, int32_t upper_)
    : parent(parent_), children(std::move(children_)), lower(lower_), upper(upper_) {
    // The type is fixed here; later changes to the children or bounds leave it as it is until
    // determine_type is called and its result stored.
    type = determine_type();
}

// With three children, 1..1 gives ALTERNATIVE, 1..3 gives OR and 1..-1 gives CARDINALITY, since
// only an upper bound equal to the child count makes an OR. A relation without children is
// CARDINALITY too.
RelationType Relation::determine_type() const {
    const int64_t n = static_cast<int64_t>(children.size());
    if (n == 1) {
        if (lower == 1 && upper == 1) return RelationType::MANDATORY;
        if (lower == 0 && upper == 1) return RelationType::OPTIONAL;
        return RelationType::CARDINALITY;
    }
    if (n >= 2) {
        if (lower == 1 && upper == 1) return RelationType::ALTERNATIVE;
        if (lower == 1 && upper == n) return RelationType::OR;
    }
    return RelationType::CARDINALITY;
}

std::string Relation::to_string() const {
    const auto owner = parent.lock();
    std::string s = "Relation(" + (owner ? owner->name : std::string("NULL")) + " -> [";
    for (size_t i = 0; i < children.size(); ++i) {
        if (i) s += ", ";
        s += children[i] ? children[i]->name : std::string("NULL");
    }
    s += "], [" + std::to_string(lower) + ".." + std::to_string(upper) + "], type=";
    return s + relation_type_name(type) + ")";
}

FeatureModel::FeatureModel(std::shared_ptr<Feature> root_) : root(std::move(root_)) { build_feature_map(); }

void FeatureModel::add_constraint(const std::shared_ptr<Constraint>& constraint) {
    constraints.push_back(constraint);
}

std::shared_ptr<Feature> FeatureModel::find_feature(const std::string& name) const {
    auto it = feature_map.find(name);
    return it == feature_map.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Feature>> FeatureModel::get_features() const {
    std::vector<std::shared_ptr<Feature>> out;
    if (!root) return out;
    std::vector<std::shared_ptr<Feature>> stack{root};
    while (!stack.empty()) {
        auto feature = std::move(stack.back());
        stack.pop_back();
        auto children = feature->get_all_children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it) stack.push_back(*it);
        out.push_back(std::move(feature));
    }
    return out;
}

std::vector<std::shared_ptr<Relation>> FeatureModel::get_relations() const {
    std::vector<std::shared_ptr<Relation>> out;
    for (const auto& feature : get_features())
        out.insert(out.end(), feature->relations.begin(), feature->relations.end());
    return out;
}

// On duplicate names the feature met last in pre-order keeps the entry.
void FeatureModel::build_feature_map() {
    feature_map.clear();
    for (const auto& feature : get_features()) feature_map[feature->name] = feature;
}

std::string FeatureModel::to_string() const {
    std::string s = "FeatureModel:\n";
    s += "  Features: " + std::to_string(get_features().size()) + "\n";
    s += "  Relations: " + std::to_string(get_relations().size()) + "\n";
    s += "  Constraints: " + std::to_string(constraints.size()) + "\n";
    if (root) s += "\nFeature Tree:\n" + root->tree_to_string(0);
    if (!constraints.empty()) {
        s += "\nConstraints:\n";
        for (const auto& c : constraints) s += "  " + c->to_string() + "\n";
    }
    return s;
}

void release_model(std::shared_ptr<FeatureModel>& model) {
    if (!model) return;
    // The returned list holds a reference to every feature, so clearing one feature's relations
    // cannot free a child that is still to be visited, and features are released one by one
    // instead of in a deep chain of destructors.
    for (const auto& feature : model->get_features()) {
        feature->parent.reset();
        feature->relations.clear();
    }
    model.reset();
}

/*
 * Parses UVL text and builds the feature model from the parse tree. parse_uvl returns either a
 * tree or an error text, and walk_tree drives a listener such as FeatureModelBuilder over that
 * tree. The builder works bottom-up with two stacks: features wait on feature_stack until their
 * group takes them as children, and operands wait on expr_stack until their operator joins them.
 * The model exists only from exitFeatures on, so findings from feature attributes are held in
 * pending lists until then. A constraint flagged as unsupported is recorded as skipped, while a
 * number out of range ends the walk with an exception.
 */
#include "treeflat/builder.h"

#include <algorithm>
#include <typeinfo>

#include "antlr4-runtime.h"
#include "entry/console.h"

namespace {

// Has no closing period, because warn_skipped adds one.
const char* const kUnparsedReason =
    "it could not be parsed (it likely contains unsupported constructs such as aggregate functions, "
    "attribute access, or typed feature references)";

void warn_skipped(int32_t line, const std::string& text, const std::string& reason) {
    cv::err() << "Warning: line " << line << ": constraint \"" << cv::printable(text) << "\" was skipped: " << reason
              << "." << std::endl;
}

// Removes one pair of quotes, and only when both ends carry them: "My Car" in quotes becomes My
// Car, while a single quote character on its own is returned unchanged.
std::string strip_quotes(const std::string& text, char quote) {
    if (text.size() >= 2 && text.front() == quote && text.back() == quote) return text.substr(1, text.size() - 2);
    return text;
}

// Gives 0 when there is no start token, so 0 means that the line is unknown.
int32_t token_line(antlr4::ParserRuleContext* ctx) {
    return ctx && ctx->getStart() ? static_cast<int32_t>(ctx->getStart()->getLine()) : 0;
}

// Refuses parser rules nested deeper than the limit, before the stack runs out.
class DepthGuard : public antlr4::tree::ParseTreeListener {
public:
    DepthGuard(antlr4::Parser& parser, std::string& error_text) : parser_(parser), error_text_(error_text) {}

    void enterEveryRule(antlr4::ParserRuleContext*) override {
        // This runs while the parser is still descending, as parse_uvl adds the guard as a parse
        // listener. depth_ counts the rules open at the moment, not all rules seen: exactly
        // kMaxParseDepth of them pass and the next one is refused.
        if (++depth_ <= treeflat::kMaxParseDepth) return;
        antlr4::Token* token = parser_.getCurrentToken();
        error_text_ = "Syntax error";
        if (token)
            error_text_ += " at line " + std::to_string(token->getLine()) + ":" +
                           std::to_string(token->getCharPositionInLine());
        error_text_ += " - the model is nested too deeply (more than " + std::to_string(treeflat::kMaxParseDepth) +
                       " nested features, groups, brackets and operators); flatten its structure";
        // The same exception type that the bail-out error strategy throws, so one handler in
        // parse_uvl catches both. The text set above is not empty and therefore survives that
        // handler.
        throw antlr4::ParseCancellationException();
    }
    void exitEveryRule(antlr4::ParserRuleContext*) override { --depth_; }
    void visitTerminal(antlr4::tree::TerminalNode*) override {}
    void visitErrorNode(antlr4::tree::ErrorNode*) override {}

private:
    antlr4::Parser& parser_;
    std::string& error_text_;
    int depth_ = 0;
};

}  // namespace

void CustomErrorListener::syntaxError(antlr4::Recognizer*, antlr4::Token*, size_t line, size_t column,
                                      const std::string& msg, std::exception_ptr) {
    // Looks for the two characters backslash and t, the form in which ANTLR's messages show a tab
    // in quoted input. Such a message leaves error_text as it was and so does not fail the parse
    // by itself.
    if (msg.find("\\t") != std::string::npos) return;
    // ANTLR quotes the offending input, which may hold any bytes.
    error_text = "Syntax error at line " + std::to_string(line) + ":" + std::to_string(column) + " - " +
                 cv::printable(msg, 500);
}

// Each stage keeps a pointer to the one before it, so the members have to be declared in this same
// order. The parser owns the tree it builds, so a tree from parse_uvl must not be used after this
// object is gone.
UvlParse::UvlParse(const std::string& text) : input(text), lexer(&input), tokens(&lexer), parser(&tokens) {}

// A null result always comes with a text in error_text when the parse was refused. The caller
// should pass in an empty string, because any text left in it counts as an error at the end.
UVLParser::FeatureModelContext* parse_uvl(UvlParse& parse, std::string& error_text) {
    CustomErrorListener listener(error_text);
    DepthGuard guard(parse.parser, error_text);
    parse.lexer.removeErrorListeners();
    parse.lexer.addErrorListener(&listener);
    parse.parser.removeErrorListeners();
    parse.parser.addErrorListener(&listener);
    // Stops at the first syntax error instead of repairing the input and going on with a guessed
    // tree. This strategy throws without telling the error listeners, which is why the handler
    // below may have to build the message itself.
    parse.parser.setErrorHandler(std::make_shared<antlr4::BailErrorStrategy>());
    parse.parser.addParseListener(&guard);

    UVLParser::FeatureModelContext* tree = nullptr;
    try {
        tree = parse.parser.featureModel();
    } catch (const antlr4::ParseCancellationException&) {
        // Empty when the bail-out strategy stopped the parse silently. A text from the lexer's
        // listener or from DepthGuard is more exact and is kept.
        if (error_text.empty()) {
            error_text = "Syntax error";
            antlr4::Token* token = parse.parser.getCurrentToken();
            if (token) {
                error_text += " at line " + std::to_string(token->getLine()) + ":" +
                              std::to_string(token->getCharPositionInLine());
                if (token->getType() == antlr4::Token::EOF)
                    error_text += " - unexpected end of file";
                else
                    error_text += " - unexpected '" + token->getText() + "'";
            }
        }
        tree = nullptr;
    }
    // Tested last, so the lexer's finding about brackets replaces whatever message the parser
    // produced for the same input.
    if (parse.lexer.nesting_exceeded) {
        error_text = "Syntax error at line " + std::to_string(parse.lexer.nesting_exceeded_line) + ":" +
                     std::to_string(parse.lexer.nesting_exceeded_column) +
                     " - the model is nested too deeply (brackets more than " +
                     std::to_string(parse.lexer.max_nesting) + " levels deep); flatten its structure";
    }
    // The listeners live on this frame only.
    parse.parser.removeParseListeners();
    parse.parser.removeErrorListeners();
    parse.lexer.removeErrorListeners();
    // A tree may exist even though an error was noted, since a lexer error does not stop the
    // parser. Such a tree is withheld.
    if (!error_text.empty()) return nullptr;
    return tree;
}

void walk_tree(antlr4::tree::ParseTreeListener& listener, antlr4::tree::ParseTree* tree) {
    // An explicit stack instead of recursion. Tokens are skipped (no listener here uses
    // them) and recognised by their exact type, which is much cheaper than the runtime
    // walker's casts on every node.
    if (!tree) return;
    const std::type_info& terminal = typeid(antlr4::tree::TerminalNodeImpl);
    const std::type_info& error = typeid(antlr4::tree::ErrorNodeImpl);
    struct Frame {
        antlr4::ParserRuleContext* ctx;
        // Index of the next child to visit, which lets a frame resume where it left off once a
        // child's subtree is finished.
        size_t next;
    };
    auto as_rule = [&](antlr4::tree::ParseTree* node) -> antlr4::ParserRuleContext* {
        const std::type_info& type = typeid(*node);
        if (type == terminal || type == error) return nullptr;
        // Every other node of a parse tree is a rule context.
        return static_cast<antlr4::ParserRuleContext*>(node);
    };
    antlr4::ParserRuleContext* root = as_rule(tree);
    if (!root) return;
    std::vector<Frame> stack;
    // The general callback comes before the specific one on entry and after it on exit, the same
    // order as in ANTLR's own walker. Listeners can therefore be used with either.
    listener.enterEveryRule(root);
    root->enterRule(&listener);
    stack.push_back({root, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next < top.ctx->children.size()) {
            // The index moves on before the child is pushed. push_back may reallocate the stack
            // and leave `top` dangling, so nothing may touch `top` after it and each round fetches
            // it anew.
            antlr4::ParserRuleContext* child = as_rule(top.ctx->children[top.next++]);
            if (!child) continue;
            listener.enterEveryRule(child);
            child->enterRule(&listener);
            stack.push_back({child, 0});
            continue;
        }
        // Copied out first, because pop_back destroys the frame that `top` refers to.
        antlr4::ParserRuleContext* done = top.ctx;
        stack.pop_back();
        done->exitRule(&listener);
        listener.exitEveryRule(done);
    }
}

std::string FeatureModelBuilder::get_reference_name(UVLParser::ReferenceContext* reference) {
    if (!reference) return "";
    return strip_quotes(reference->getText(), '"');
}

// Drops the brackets and splits at the dots: [2..4] gives {2, 4}, [3] gives {3, 3} and [1..*]
// gives {1, -1}, where -1 marks the open upper end. An empty or too large number makes std::stoi
// throw a kind of std::logic_error, which the caller has to handle.
std::pair<int32_t, int32_t> FeatureModelBuilder::parse_cardinality(const std::string& text) {
    std::string inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    size_t dots = inner.find("..");
    if (dots == std::string::npos) {
        int32_t v = std::stoi(inner);
        return {v, v};
    }
    int32_t lower = std::stoi(inner.substr(0, dots));
    std::string rest = inner.substr(dots + 2);
    int32_t upper = rest == "*" ? -1 : std::stoi(rest);
    return {lower, upper};
}

// Returns the text as written in the model, blanks included, for use in messages. The context's
// own getText only joins the tokens, so it serves as the fallback.
std::pair<std::string, int32_t> FeatureModelBuilder::source_text(antlr4::ParserRuleContext* context) {
    if (!context) return {"", 0};
    antlr4::Token* first = context->getStart();
    antlr4::Token* last = context->getStop();
    int32_t line = first ? static_cast<int32_t>(first->getLine()) : 0;
    // A rule that matched no input can have a stop token that lies before its start. The order
    // test keeps such a range from reaching the input stream, where both ends of the interval are
    // inclusive.
    if (first && last && first->getInputStream() && last->getStopIndex() != INVALID_INDEX &&
        first->getStartIndex() != INVALID_INDEX && last->getStopIndex() >= first->getStartIndex()) {
        return {first->getInputStream()->getText(
                    antlr4::misc::Interval(first->getStartIndex(), last->getStopIndex())),
                line};
    }
    return {context->getText(), line};
}

// Reads the feature's type and attributes on entry, which works only on a finished tree and not
// during parsing. Pushing on entry puts a parent below its children on the stack, and the group
// handlers depend on that.
void FeatureModelBuilder::enterFeature(UVLParser::FeatureContext* ctx) {
    auto feature = std::make_shared<Feature>(get_reference_name(ctx->reference()));
    feature->line = token_line(ctx);
    if (auto* fc = ctx->featureCardinality()) {
        std::string text = fc->CARDINALITY() ? fc->CARDINALITY()->getText() : fc->getText();
        // Only noted for the report: the relations built here do not reflect a feature
        // cardinality.
        pending_cardinalities.push_back({feature->name, text, token_line(ctx)});
    }
    if (auto* type = ctx->featureType()) {
        if (type->INTEGER_KEY()) feature->type = "Integer";
        else if (type->STRING_KEY()) feature->type = "String";
        else if (type->REAL_KEY()) feature->type = "Real";
    }
    if (auto* attributes = ctx->attributes()) {
        for (auto* attribute : attributes->attribute()) {
            auto* value_attribute = attribute->valueAttribute();
            if (!value_attribute || !value_attribute->key()) continue;
            if (strip_quotes(value_attribute->key()->getText(), '"') != "abstract") continue;
            auto* value = value_attribute->value();
            // The bare key counts as true, and so does an explicit true. Any other value gives
            // false. If the key is repeated, the last one decides.
            feature->abstract = !value || (value->BOOLEAN() && value->BOOLEAN()->getText() == "true");
        }
    }
    feature_stack.push_back(feature);
    current_feature = feature;
}

// The feature stays on feature_stack, where the exit of its enclosing group, or exitFeatures for
// the root, picks it up.
void FeatureModelBuilder::exitFeature(UVLParser::FeatureContext*) { current_feature.reset(); }

// Groups inside a child have already exited and taken their own features, so the top n entries are
// exactly this group's direct children. With the stack Car, Engine, Wheels and n = 2, Wheels and
// Engine are popped, turned back into source order, and Car is left on top.
std::vector<std::shared_ptr<Feature>> FeatureModelBuilder::collect_children(UVLParser::GroupSpecContext* group_spec) {
    std::vector<std::shared_ptr<Feature>> children;
    if (!group_spec) return children;
    size_t n = group_spec->feature().size();
    for (size_t i = 0; i < n && !feature_stack.empty(); ++i) {
        children.push_back(feature_stack.back());
        feature_stack.pop_back();
    }
    std::reverse(children.begin(), children.end());
    return children;
}

// Valid only after collect_children. Before that call the top of the stack is the group's last
// child, not its parent.
std::shared_ptr<Feature> FeatureModelBuilder::group_parent() const {
    return feature_stack.empty() ? nullptr : feature_stack.back();
}

void FeatureModelBuilder::exitOrGroup(UVLParser::OrGroupContext* ctx) {
    auto children = collect_children(ctx->groupSpec());
    auto parent = group_parent();
    // At least one and at most all: three children give the bounds 1..3.
    if (parent && !children.empty())
        parent->add_relation(children, 1, static_cast<int32_t>(children.size()))->line = token_line(ctx);
}

void FeatureModelBuilder::exitAlternativeGroup(UVLParser::AlternativeGroupContext* ctx) {
    auto children = collect_children(ctx->groupSpec());
    auto parent = group_parent();
    if (parent && !children.empty()) parent->add_relation(children, 1, 1)->line = token_line(ctx);
}

void FeatureModelBuilder::exitCardinalityGroup(UVLParser::CardinalityGroupContext* ctx) {
    auto children = collect_children(ctx->groupSpec());
    auto parent = group_parent();
    if (!parent || children.empty()) return;
    std::string text = ctx->CARDINALITY()->getText();
    std::pair<int32_t, int32_t> bounds;
    // std::stoi reports bad and oversized numbers through subclasses of std::logic_error. They are
    // turned into a message with the line, because the bare exception would not tell the user
    // where to look.
    try {
        bounds = parse_cardinality(text);
    } catch (const std::logic_error&) {
        throw std::runtime_error("line " + std::to_string(token_line(ctx)) + ": the group cardinality " + text +
                                 " holds a number that is not a 32-bit integer");
    }
    parent->add_relation(children, bounds.first, bounds.second)->line = token_line(ctx);
}

void FeatureModelBuilder::exitOptionalGroup(UVLParser::OptionalGroupContext* ctx) {
    auto children = collect_children(ctx->groupSpec());
    auto parent = group_parent();
    if (!parent) return;
    // One 0..1 relation for each child, since the children are chosen independently. A single 0..1
    // relation over two children would forbid selecting both.
    for (const auto& child : children) parent->add_relation({child}, 0, 1)->line = token_line(ctx);
}

void FeatureModelBuilder::exitMandatoryGroup(UVLParser::MandatoryGroupContext* ctx) {
    auto children = collect_children(ctx->groupSpec());
    auto parent = group_parent();
    if (!parent) return;
    // Again one relation for each child. A single 1..1 relation over all of them would mean an
    // alternative group, where exactly one is chosen.
    for (const auto& child : children) parent->add_relation({child}, 1, 1)->line = token_line(ctx);
}

// By now each group has taken its children, so the feature left on top is the root. Constraints
// from attributes join the model here, ahead of those from the constraints section. Without a root
// there is no model, and the pending entries are dropped.
void FeatureModelBuilder::exitFeatures(UVLParser::FeaturesContext*) {
    if (!feature_stack.empty()) {
        model = std::make_shared<FeatureModel>(feature_stack.back());
        feature_stack.pop_back();
    }
    if (model) {
        for (const auto& c : pending_constraints) model->add_constraint(c);
        model->skipped.insert(model->skipped.end(), pending_skipped.begin(), pending_skipped.end());
        model->feature_cardinalities.insert(model->feature_cardinalities.end(), pending_cardinalities.begin(),
                                            pending_cardinalities.end());
    }
    pending_constraints.clear();
    pending_skipped.clear();
    pending_cardinalities.clear();
}

// Clears what an earlier constraint may have left behind, so that its operands or its unsupported
// flag cannot leak into this one.
void FeatureModelBuilder::enterConstraintLine(UVLParser::ConstraintLineContext*) {
    unsupported = false;
    expr_stack.clear();
}

void FeatureModelBuilder::exitConstraintLine(UVLParser::ConstraintLineContext* ctx) {
    auto [text, line] = source_text(ctx->constraint());
    if (ctx->getStart()) line = static_cast<int32_t>(ctx->getStart()->getLine());
    // Tested before the stack, because operands pushed after the flag was set can make an
    // incomplete expression look complete.
    if (unsupported) {
        expr_stack.clear();
        if (model) model->skipped.push_back({text, line, kUnparsedReason});
        warn_skipped(line, text, kUnparsedReason);
    } else if (!expr_stack.empty() && model) {
        auto node = expr_stack.back();
        expr_stack.pop_back();
        // Attribute constraints draw on the same counter, so the generated names do not repeat
        // within one builder.
        auto constraint = std::make_shared<Constraint>("Constraint_" + std::to_string(constraint_counter++), node);
        constraint->text = text;
        constraint->line = line;
        model->add_constraint(constraint);
    }
}

// The main walk has already passed through these constraints and left their operands on
// expr_stack, so the stack and the flag are reset first. Each constraint is then walked again with
// a builder of its own, so one unsupported constraint does not spoil its neighbours.
void FeatureModelBuilder::collect_attribute_constraints(const std::vector<UVLParser::ConstraintContext*>& list) {
    expr_stack.clear();
    unsupported = false;
    for (auto* context : list) {
        FeatureModelBuilder inner;
        walk_tree(inner, context);
        auto [text, line] = source_text(context);
        // A complete expression collapses to exactly one node. Two operands whose operator has no
        // handler leave two nodes, and a construct that pushes nothing leaves none; both are
        // skipped.
        if (inner.unsupported || inner.expr_stack.size() != 1) {
            pending_skipped.push_back({text, line, kUnparsedReason});
            warn_skipped(line, text, kUnparsedReason);
            continue;
        }
        auto constraint =
            std::make_shared<Constraint>("Constraint_" + std::to_string(constraint_counter++), inner.expr_stack[0]);
        constraint->text = text;
        constraint->line = line;
        pending_constraints.push_back(constraint);
    }
}

void FeatureModelBuilder::exitSingleConstraintAttribute(UVLParser::SingleConstraintAttributeContext* ctx) {
    std::vector<UVLParser::ConstraintContext*> list;
    if (ctx->constraint()) list.push_back(ctx->constraint());
    // Called even with an empty list, because the call also clears the leftovers of the main walk.
    collect_attribute_constraints(list);
}

void FeatureModelBuilder::exitListConstraintAttribute(UVLParser::ListConstraintAttributeContext* ctx) {
    std::vector<UVLParser::ConstraintContext*> list;
    if (ctx->constraintList()) list = ctx->constraintList()->constraint();
    collect_attribute_constraints(list);
}

void FeatureModelBuilder::exitLiteralConstraint(UVLParser::LiteralConstraintContext* ctx) {
    expr_stack.push_back(std::make_shared<ASTNode>(get_reference_name(ctx->reference())));
}

// Makes the same node as exitLiteralConstraint, so a name looks alike in the tree whether it
// stands as a Boolean literal or as an operand of a comparison.
void FeatureModelBuilder::exitLiteralExpression(UVLParser::LiteralExpressionContext* ctx) {
    expr_stack.push_back(std::make_shared<ASTNode>(get_reference_name(ctx->reference())));
}

void FeatureModelBuilder::exitIntegerLiteralExpression(UVLParser::IntegerLiteralExpressionContext* ctx) {
    std::string text = ctx->INTEGER()->getText();
    int32_t value;
    // 3000000000 is above the 32-bit maximum of 2147483647, so std::stoi throws. The error ends
    // the whole walk instead of only skipping the constraint.
    try {
        value = std::stoi(text);
    } catch (const std::logic_error&) {
        throw std::runtime_error("line " + std::to_string(token_line(ctx)) + ": the number " + text +
                                 " is not a 32-bit integer");
    }
    expr_stack.push_back(std::make_shared<ASTNode>(value));
}

void FeatureModelBuilder::exitFloatLiteralExpression(UVLParser::FloatLiteralExpressionContext* ctx) {
    std::string text = ctx->FLOAT()->getText();
    double value;
    try {
        value = std::stod(text);
    } catch (const std::logic_error&) {
        throw std::runtime_error("line " + std::to_string(token_line(ctx)) + ": the number " + text +
                                 " is not a representable real number");
    }
    expr_stack.push_back(std::make_shared<ASTNode>(value));
}

void FeatureModelBuilder::exitStringLiteralExpression(UVLParser::StringLiteralExpressionContext* ctx) {
    // String literals carry single quotes, whereas references are stripped of double ones.
    expr_stack.push_back(std::make_shared<ASTNode>(strip_quotes(ctx->STRING()->getText(), '\'')));
}

void FeatureModelBuilder::exitNotConstraint(UVLParser::NotConstraintContext*) {
    // The operand is missing when the construct inside the negation pushed nothing. The flag then
    // stays set until the constraint ends and turns it into a skipped one.
    if (expr_stack.empty()) {
        unsupported = true;
        expr_stack.clear();
        return;
    }
    auto operand = expr_stack.back();
    expr_stack.pop_back();
    expr_stack.push_back(std::make_shared<ASTNode>(ASTOperation::NOT, operand));
}

// The right operand was pushed last and so comes off first. For A => B the stack holds A, B, which
// gives left = A and right = B; swapping them would reverse implications, differences, quotients
// and order comparisons. With fewer than two operands the expression cannot be rebuilt, so the
// constraint is flagged and the remains are discarded.
void FeatureModelBuilder::push_binary(ASTOperation operation) {
    if (expr_stack.size() < 2) {
        unsupported = true;
        expr_stack.clear();
        return;
    }
    auto right = expr_stack.back();
    expr_stack.pop_back();
    auto left = expr_stack.back();
    expr_stack.pop_back();
    expr_stack.push_back(std::make_shared<ASTNode>(operation, left, right));
}

// The handlers from here on only name the operation. Nesting comes from the tree, as inner nodes
// exit first: for (A & B) | C the AND node is already on the stack when C is pushed, and OR then
// joins the two.
void FeatureModelBuilder::exitAndConstraint(UVLParser::AndConstraintContext*) { push_binary(ASTOperation::AND); }
void FeatureModelBuilder::exitOrConstraint(UVLParser::OrConstraintContext*) { push_binary(ASTOperation::OR); }
void FeatureModelBuilder::exitImplicationConstraint(UVLParser::ImplicationConstraintContext*) {
    push_binary(ASTOperation::IMPLIES);
}
void FeatureModelBuilder::exitEquivalenceConstraint(UVLParser::EquivalenceConstraintContext*) {
    push_binary(ASTOperation::EQUIVALENCE);
}
// Comparisons share the stack with the Boolean operators, so their result can serve directly as an
// operand of an AND or an implication.
void FeatureModelBuilder::exitEqualEquation(UVLParser::EqualEquationContext*) { push_binary(ASTOperation::EQUALS); }
void FeatureModelBuilder::exitNotEqualsEquation(UVLParser::NotEqualsEquationContext*) {
    push_binary(ASTOperation::NOT_EQUALS);
}
void FeatureModelBuilder::exitLowerEquation(UVLParser::LowerEquationContext*) { push_binary(ASTOperation::LOWER); }
void FeatureModelBuilder::exitLowerEqualsEquation(UVLParser::LowerEqualsEquationContext*) {
    push_binary(ASTOperation::LOWER_EQUALS);
}
void FeatureModelBuilder::exitGreaterEquation(UVLParser::GreaterEquationContext*) {
    push_binary(ASTOperation::GREATER);
}
void FeatureModelBuilder::exitGreaterEqualsEquation(UVLParser::GreaterEqualsEquationContext*) {
    push_binary(ASTOperation::GREATER_EQUALS);
}
// Arithmetic is kept as a tree and not evaluated here. For x - 2 > y, SUB first replaces x and 2
// with one node, then y is pushed and GREATER joins both.
void FeatureModelBuilder::exitAddExpression(UVLParser::AddExpressionContext*) { push_binary(ASTOperation::ADD); }
void FeatureModelBuilder::exitSubExpression(UVLParser::SubExpressionContext*) { push_binary(ASTOperation::SUB); }
void FeatureModelBuilder::exitMulExpression(UVLParser::MulExpressionContext*) { push_binary(ASTOperation::MUL); }
void FeatureModelBuilder::exitDivExpression(UVLParser::DivExpressionContext*) { push_binary(ASTOperation::DIV); }

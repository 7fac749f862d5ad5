// A clang-tidy plug-in that lets the checks walk only the code that can have findings: the declarations written outside
// system headers. Findings in system headers are never reported, but without this every check still walks all of them,
// and the shared precompiled header brings the whole of the standard library and Qt into every file: that walk is most
// of the time that clang-tidy takes. The code it walks is the same that an editor's language server walks when it runs
// these checks, so every finding in our own files and headers is still found.
//
// scripts/tidy builds it against the installed clang-tidy and turns it on as the check `vistrel-own-code-only`.

#include <clang-tidy/ClangTidyCheck.h>
#include <clang-tidy/ClangTidyModule.h>
#include <clang-tidy/ClangTidyModuleRegistry.h>

#include <clang/AST/ASTContext.h>
#include <clang/AST/Decl.h>
#include <clang/ASTMatchers/ASTMatchFinder.h>
#include <clang/Basic/SourceManager.h>

#include <vector>

namespace {

using namespace clang;
using namespace clang::ast_matchers;

/// Matches the translation unit, which the checks' walk reaches first, and narrows the walk below it.
class OwnCodeOnly final : public tidy::ClangTidyCheck {
public:
    using ClangTidyCheck::ClangTidyCheck;

    void registerMatchers(MatchFinder* finder) override
    {
        finder->addMatcher(translationUnitDecl().bind("unit"), this);
    }

    void check(const MatchFinder::MatchResult& result) override
    {
        ASTContext& context = *result.Context;
        const SourceManager& sources = context.getSourceManager();
        std::vector<Decl*> scope;
        for (Decl* declaration : context.getTranslationUnitDecl()->decls()) {
            const SourceLocation where = declaration->getLocation();
            if (where.isValid() && !sources.isInSystemHeader(sources.getExpansionLoc(where)))
                scope.push_back(declaration);
        }
        context.setTraversalScope(scope);
    }
};

class Module final : public tidy::ClangTidyModule {
public:
    void addCheckFactories(tidy::ClangTidyCheckFactories& factories) override
    {
        factories.registerCheck<OwnCodeOnly>("vistrel-own-code-only");
    }
};

tidy::ClangTidyModuleRegistry::Add<Module> module("vistrel-module", "Walks only our own code.");

} // namespace

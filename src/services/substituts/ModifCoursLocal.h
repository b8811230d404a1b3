#pragma once

#include "core/conteneurs/Domaine.h"

#include <cstdint>
#include <map>

class TBaseViVur;

// Takes weeks out of courses and their resource relations for the time of an overlap
// analysis, so that the courses a new substitute replaces do not count as in its way, and
// puts them back. Only the value a row had when the context first changed it is kept:
// several calls on one course restore what it had before the first. The rows are written
// straight into the tables (no event, no check): they are back as they were before anything
// outside the call can see them. Restoration runs on destruction too.
class TModifCoursLocal {
public:
    explicit TModifCoursLocal(TBaseViVur &ABase);
    TModifCoursLocal(const TModifCoursLocal &) = delete;
    TModifCoursLocal &operator=(const TModifCoursLocal &) = delete;
    // Never raises: a restoration that fails while an exception passes must not hide it
    // (the caller's rollback undoes what is left).
    ~TModifCoursLocal();

    void IgnorerCours(uint32_t ANumeroCours, TypeDomaine ADomaine);
    // Courses first, then relations; both lists emptied.
    void ToutRetablir();

private:
    TBaseViVur &FBaseXi;
    std::map<uint32_t, TypeDomaine> FAssocCours;
    std::map<uint32_t, TypeDomaine> FAssocRelations;
};

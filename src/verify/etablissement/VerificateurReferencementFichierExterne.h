#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include <cstdint>

// An external file is referenced once: by several rows only when they are all homework
// (a homework's file is shared by its copies), and never by none. An unreferenced file is
// deleted; a file referenced too often is reported, its owners being the ones to choose.
class TVerificateurReferencementUniqueFichierExterne : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurReferencementUniqueFichierExterne, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER

private:
    // The test's count of references, for the correction of the same row.
    int32_t FNombreReferences = 0;
};

/*
 * Gives the course checks their common pieces: message text, tests on the course state, access to
 * the record, and macros that each declare a whole check class. The class macros all embed the
 * same Tester override and differ in their base class and in the correction method they add, if
 * any. They declare without defining, so each class made this way still needs its Tester, and its
 * CorrigerArticle or Corriger where declared, written separately. The base classes, TPtr, IErreur
 * and TAV_CLASSE are looked up where a macro is used, so they must be declared by then.
 */
#pragma once

#include "school/cours/Cours.h"

#include "core/socle/ChaineRessource.h"

#include <QString>

// Small helpers of the course checks.

inline QString TexteVerification(const TChaineRessource &AChaine) {
    // The text is loaded at each call and returned by value; nothing is cached here, so the caller
    // may keep or change its copy freely.
    return ChargerChaineRessourceTraduite(AChaine);
}
// Placed means Impose or Pose.
constexpr bool EstEtatPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
// Lists its two states instead of negating EstEtatPlace. A state outside the four named by this
// pair would answer false to both, so replacing one test by the negation of the other could change
// a check's result.
constexpr bool EstEtatNonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser; }
// The record copy a modification check works on.
inline TypeCours &RecordCours(void *ARecord) { return *static_cast<TypeCours *>(ARecord); }

// The declarations the course checks share: each comment above a use says what the check
// holds true.
#define TAV_VERIFICATION_COURS_TESTER                                                              \
    void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions)   \
        override;
// Reports in Tester, repairs the record in CorrigerArticle.
#define TAV_VERIFICATION_COURS_MODIFICATION(NOM)                                                   \
    class NOM : public TVerificationArticleVuzCorrectionModification {                             \
        TAV_CLASSE(NOM, TVerificationArticleVuzCorrectionModification)                             \
    public:                                                                                        \
        TAV_VERIFICATION_COURS_TESTER                                                              \
    protected:                                                                                     \
        void CorrigerArticle(void *ARecord) override;                                              \
    };
// Reports in Tester; the course is deleted.
#define TAV_VERIFICATION_COURS_SUPPRESSION(NOM)                                                    \
    class NOM : public TVerificationCoursCorrectionSuppression {                                   \
        TAV_CLASSE(NOM, TVerificationCoursCorrectionSuppression)                                   \
    public:                                                                                        \
        TAV_VERIFICATION_COURS_TESTER                                                              \
    };
// Reports in Tester, corrects through the services in Corriger.
#define TAV_VERIFICATION_COURS_SERVICES(NOM)                                                       \
    class NOM : public TVerificationArticleVuz {                                                   \
        TAV_CLASSE(NOM, TVerificationArticleVuz)                                                   \
    public:                                                                                        \
        TAV_VERIFICATION_COURS_TESTER                                                              \
        void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,                                    \
                      TOptionsVerificationArticle &AOptions) override;                             \
    };
// Only reports.
#define TAV_VERIFICATION_COURS_RAPPORT(NOM)                                                        \
    class NOM : public TVerificationArticleVuz {                                                   \
        TAV_CLASSE(NOM, TVerificationArticleVuz)                                                   \
    public:                                                                                        \
        TAV_VERIFICATION_COURS_TESTER                                                              \
    };

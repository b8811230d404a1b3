#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "school/types/GenreRessource.h"

#include "data/verification/VerificateurTable.h"

#include <QString>

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A lost course label deletes the reason.
class TVerificateurMotifAbsenceRessource_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurMotifAbsenceRessource_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The part and group statuses, the label, the statuses' values, in that order.
class TVerificateurMotifAbsenceRessource : public TVerificateurMotifAbsenceRessource_Base {
    TAV_CLASSE(TVerificateurMotifAbsenceRessource, TVerificateurMotifAbsenceRessource_Base)
public:
    using TVerificateurMotifAbsenceRessource_Base::TVerificateurMotifAbsenceRessource_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    static void VerifierValiditeStatutMotifDeMotifAbsence(TBaseViVur &ABase,
                                                          TPtr<IErreur> &AResultat);
};

// A reason that counts for classes counts the same for their parts and groups.
class TVerificateurStatutMotifDeMotifAbsence
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurStatutMotifDeMotifAbsence,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// Only the labels of courses that do not take place, or the user's, fit an absence reason.
class TVerificateurEtiquetteDeMotifAuturisee
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurEtiquetteDeMotifAuturisee,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A status value outside the known ones deletes the reason.
class TVerificateurValiditeStatutMotifDeMotifAbsence
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurValiditeStatutMotifDeMotifAbsence,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The name of a resource kind in the verifiers' messages: "Professeur", "Groupe", "Classe",
// "Partie", "Salle", "Matériel", "???" for the others.
QString NomGenreRessourceVerifie(TypeGenreRessource AGenre);

#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

// Staff rows: lost references become 0, or the default rights profile; a lost own or
// digital-workspace login is given again by the staff service.
class TVerificateurPersonnel : public TVerificateurTable {
    TAV_CLASSE(TVerificateurPersonnel, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The staff service gives the staff member a new initial login of the field's kind; a field
// other than the two logins is left as it is.
class TCorrecteurAuthentifiantDePersonnel : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurAuthentifiantDePersonnel, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// National staff rows: the main establishment base replaces a lost one; blanks around the
// names are trimmed, the trimmed pair made unique in its base.
class TVerificateurProfesseurGEP : public TVerificateurTable {
    TAV_CLASSE(TVerificateurProfesseurGEP, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Name and first name trimmed and given one suffix together ("_1" ... "_99", "_99" again
// when every candidate is taken); the row is deleted with its national links at the next
// attempt.
class TVerificateurNomPrenomSansTrimDeProfesseurGEP : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomPrenomSansTrimDeProfesseurGEP, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Staff and teacher histories, rights details and the disciplines' relations only repair
// their references.
TAV_VERIFICATEUR_REFERENCES(TVerificateurPersonnelHistorique)
TAV_VERIFICATEUR_REFERENCES(TVerificateurProfesseurHistorique)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPrecisionDroit)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationInspecteurDiscipline)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationCoordinateurPoleDisciplinaire)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationJournalisationEchecCASDiscipline)

#pragma once

#include "verify/tables/DeclarationsVerifications.h"
#include "verify/tables/PaireVerificateurReferences.h"

#include "calc/analyse/VerificationArticleVuz.h"

// The tables that hang on courses, calendars and the placement settings: course labels,
// substitutions, alternance-period-calendar links, subject relaxations and breaks carry
// checks; the national-service links of courses, the courses kept by councils, the
// homework-book secondments' resources, the teachers of resource absences and the
// optimisation preferences only repair their references.

// --- course labels ---
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationCoursEtiquette)
class TVerificateurRelationCoursEtiquette : public TVerificateurRelationCoursEtiquette_Base {
    TAV_CLASSE(TVerificateurRelationCoursEtiquette, TVerificateurRelationCoursEtiquette_Base)
public:
    using TVerificateurRelationCoursEtiquette_Base::TVerificateurRelationCoursEtiquette_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A label on a normal or historic course stands on a week the course is not held as
// planned; on a replacement course, inside its weeks unless the course replaces nothing.
class TVerificateurSemaineDeRelationCoursEtiquette
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurSemaineDeRelationCoursEtiquette,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// --- substitutions ---
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationCoursSubstitut)
class TVerificateurRelationCoursSubstitut : public TVerificateurRelationCoursSubstitut_Base {
    TAV_CLASSE(TVerificateurRelationCoursSubstitut, TVerificateurRelationCoursSubstitut_Base)
public:
    using TVerificateurRelationCoursSubstitut_Base::TVerificateurRelationCoursSubstitut_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The normal course can be substituted over the relation's weeks.
class TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurAnnulationCoursNormalDeRelationCoursSubstitut,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A normal or historic course, substituted by a replacement or historic one, not both
// historic.
class TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurStatutCoursSubstitutDeRelationCoursSubstitut,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// The relation's weeks are the substitute's, or both are a single week.
class TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurDomaineCoursSubstitutDeRelationCoursSubstitut,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// --- alternance, period and calendar links ---
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationAlternancePeriodeCalendrierCalendrier)
class TVerificateurRelationAlternancePeriodeCalendrierCalendrier
    : public TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base {
    TAV_CLASSE(TVerificateurRelationAlternancePeriodeCalendrierCalendrier,
               TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base)
public:
    using TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base::
        TVerificateurRelationAlternancePeriodeCalendrierCalendrier_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// Every period a link puts in a calendar is in it for the default alternance too: the first
// correction creates that link through the link service, a later one deletes the row.
class TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut
    : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut,
               TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// --- subject relaxations ---
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRelationAssouplissementMatiereRessource)
class TVerificateurRelationAssouplissementMatiereRessource
    : public TVerificateurRelationAssouplissementMatiereRessource_Base {
    TAV_CLASSE(TVerificateurRelationAssouplissementMatiereRessource,
               TVerificateurRelationAssouplissementMatiereRessource_Base)
public:
    using TVerificateurRelationAssouplissementMatiereRessource_Base::
        TVerificateurRelationAssouplissementMatiereRessource_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A relaxation names a real resource: not the reserved row of its genre's table.
class TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A relaxation names a real subject: not the empty one.
class TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource,
               TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// --- breaks ---
TAV_VERIFICATEUR_REFERENCES_BASE(TVerificateurRecreation)
class TVerificateurRecreation : public TVerificateurRecreation_Base {
    TAV_CLASSE(TVerificateurRecreation, TVerificateurRecreation_Base)
public:
    using TVerificateurRecreation_Base::TVerificateurRecreation_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// A break stands on a boundary of the day's places, the day's end included.
class TVerificateurDebordementDeGrille : public TVerificationArticleVuzCorrectionSuppression {
    TAV_CLASSE(TVerificateurDebordementDeGrille, TVerificationArticleVuzCorrectionSuppression)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// --- references only ---
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationCoursServiceGEP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationConseilCoursMaintenu)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationDetachementCDTRessource)
TAV_VERIFICATEUR_REFERENCES(TVerificateurRelationAbsenceRessourceProf)
TAV_VERIFICATEUR_REFERENCES(TVerificateurPrefsOptim)

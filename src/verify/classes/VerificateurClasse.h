#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

struct IErreur;
class TBaseViVur;

// A class whose constraints row is lost receives its initial constraints from the class
// service.
class TCorrecteurContraintesDeClasse : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurContraintesDeClasse, TCorrecteurArticle)
public:
    TCorrecteurContraintesDeClasse() : TCorrecteurArticle(QStringLiteral("NumeroContraintes")) {}
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// The reference correctors of the classes; the lost defaults become the base's defaults.
class TVerificateurClasse_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurClasse_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The history names, the preferred calendar, the name's blanks and the marking-period links,
// in that order.
class TVerificateurClasse : public TVerificateurClasse_Base {
    TAV_CLASSE(TVerificateurClasse, TVerificateurClasse_Base)
public:
    using TVerificateurClasse_Base::TVerificateurClasse_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The preferred-calendar check alone, with corrections; its report beneath AResultat.
    static void VerifierCalendrierPreferentielDeClasse(TBaseViVur &ABase, TPtr<IErreur> &AResultat);
};

// A class named as a class of the history: reported at every run, never changed.
class TVerificateurUniciteFonctionnelleDeClasse : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurUniciteFonctionnelleDeClasse, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER
};

// A preferred calendar that is gone, or none while calendars exist: the first by rank, 0
// when there is none. The reserved class is left alone.
class TVerificateurCalendrierPreferentielDeClasse
    : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurCalendrierPreferentielDeClasse,
               TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A name with surrounding blanks: trimmed and kept unique through the class service ("_1",
// "_2" ... on the trimmed name); a class still faulty at the next attempt, or left without a
// free name, is deleted.
class TVerificateurNomClasseSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomClasseSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// Marking periods without a link to the class: the links are created through their service.
class TVerificateurClassePeriodeNotationManquante : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClassePeriodeNotationManquante, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
    const TCardinalDynArray &PeriodesManquantes() const { return FManquantes; }

private:
    TCardinalDynArray FManquantes;
};

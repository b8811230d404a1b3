#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "calc/analyse/VerificationArticleVuz.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/VerificateurTable.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

struct IErreur;
class TBaseViVur;

// A pupil whose main or workspace account is lost receives a new initial account of that
// kind from the pupil service; on any other field it does nothing.
class TCorrecteurAuthentifiantDEleve : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurAuthentifiantDEleve, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// The reference correctors of the pupils: lost references become 0, the exit authorisation
// the predefined annual one, the two main accounts new initial accounts.
class TVerificateurEleve_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurEleve_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};

// The correctors, then the identity checks: names with blanks, the GEP division's name, the
// birth name.
class TVerificateurEleve : public TVerificateurEleve_Base {
    TAV_CLASSE(TVerificateurEleve, TVerificateurEleve_Base)
public:
    using TVerificateurEleve_Base::TVerificateurEleve_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;

    // The membership check alone with the milder correction of the one-day memberships, with
    // corrections, over every pupil; its report beneath AResultat.
    static void VerifierPresenceJournaliereEleveDansPlusieursClasses(TBaseViVur &ABase,
                                                                     TPtr<IErreur> &AResultat);
    // Deletes the pupil through its service; the text of what was done or refused.
    static QString SupprimerEleve(TBaseViVur &ABase, uint32_t AEleve, TPtr<IErreur> &AErreur);
};

// A name or first name with surrounding blanks: both trimmed and, against a twin of the same
// names and birth date, both given the first free "_1", "_2" ... (to "_99"); a pupil still
// faulty at the next attempt, or left without a free pair, is deleted.
class TVerificateurNomPrenomEleveSansTrim : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurNomPrenomEleveSansTrim, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A pupil in two classes on one day. The correction destroys the memberships reaching out of
// the year, then, shortest first, lets each keep its days and cuts them out of the longer
// ones, which are shortened, split in two or destroyed. The changes of one pupil are made in
// one transaction: a refused change leaves the pupil's memberships as they were, the refusal
// in the report.
class TVerificateurClasseDEleve : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurClasseDEleve, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
    // The overlapping memberships found by the last test, ascending.
    const TCardinalDynArray &Chevauchantes() const { return FChevauchantes; }

private:
    TCardinalDynArray FChevauchantes;
    // Every pupil's class memberships in order (end, then class), read in one pass of the
    // table's (pupil, kind, end, class) index and kept while its version holds; after a
    // change the pupils are read one by one until reading the whole again pays.
    struct TTranche {
        uint32_t Eleve;
        int32_t Debut, Fin;
    };
    TCardinalDynArray FOrdre;
    // By pupil, as the index gives them; a verification asks for the pupils in that order,
    // so the search starts after the last slice found.
    std::vector<TTranche> FTranches;
    size_t FDerniereTranche = 0;
    TCardinalDynArray FClassesLues;
    uint64_t FVersion = 0;
    int32_t FLecturesSeules = 0;
    bool FLu = false;
    std::span<const uint32_t> ClassesEnOrdre(uint32_t AEleve);
};

// The same test; the correction only destroys the overlapping memberships of less than one
// day, and never all of them.
class TVerificateurClasseDElevePourPatch : public TVerificateurClasseDEleve {
    TAV_CLASSE(TVerificateurClasseDElevePourPatch, TVerificateurClasseDEleve)
public:
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                  TOptionsVerificationArticle &AOptions) override;
};

// A pupil who left the establishment after his last class of the year ended: the pupil
// service sets the leaving date again, ending his memberships there.
class TVerificateurDateSortieEtabDEleveClasse : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDateSortieEtabDEleveClasse, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A pupil who left the establishment has no absence, boarding or meal absence, nor lateness,
// after the day he left: the pupil service deletes or closes them.
class TVerificateurDateSortieEtabDEleveAbsence : public TVerificationArticleVuz {
    TAV_CLASSE(TVerificateurDateSortieEtabDEleveAbsence, TVerificationArticleVuz)
public:
    TAV_VERIFICATION_ARTICLE_TESTER_CORRIGER
};

// A GEP division name that names no division is emptied.
class TVerificateurDivisionGEPDEleve : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurDivisionGEPDEleve, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

// A birth name written exactly as the name is emptied (another letter case is a real birth
// name).
class TVerificateurNomDeNaissanceDEleve : public TVerificationArticleVuzCorrectionModification {
    TAV_CLASSE(TVerificateurNomDeNaissanceDEleve, TVerificationArticleVuzCorrectionModification)
public:
    TAV_VERIFICATION_ARTICLE_TESTER

protected:
    void CorrigerArticle(void *ARecord) override;
};

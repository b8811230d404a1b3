#pragma once

#include "core/objets/Classe.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

struct IErreur;
struct IOptionsVerification;
class TBaseXi;
class TCustomXi;
class TOptionsVerificationArticle;

// The base of every check: the base and the table it works on, and the time its runs
// have taken (the timing switch adds to it).
class TVerificationUnitaire : public TObjetInterfacable {
    TAV_CLASSE(TVerificationUnitaire, TObjetInterfacable)
public:
    TVerificationUnitaire();

    // An error carrying exactly AMessage.
    virtual TPtr<IErreur> GenerationErreurStandard(const QString &AMessage);
    virtual void Init(TBaseXi *ABase, TCustomXi *ATable);

    TBaseXi *BaseXi() const { return FBaseXi; }
    TCustomXi *Table() const { return FTable; }

    // Appends the child's text, line by line, to ATexte after a line break, then lets the
    // child go (AFille comes back empty).
    static void ChainerErreurEtDetruireErreurFille(QString &ATexte, TPtr<IErreur> &AFille);
    // Deletes the article from the table: "Suppression article effectuée".
    TPtr<IErreur> SuppressionArticle(uint32_t ANumero);
    // Writes ARecord back to the article: "Modification article effectuée".
    TPtr<IErreur> ModificationArticle(uint32_t ANumero, const void *ARecord);

    // Milliseconds, while the timing switch is on.
    uint32_t CoutCumule = 0;

private:
    TBaseXi *FBaseXi = nullptr;
    TCustomXi *FTable = nullptr;
};

// One check applied to each article of a table.
class TVerificationArticle : public TVerificationUnitaire {
    TAV_CLASSE(TVerificationArticle, TVerificationUnitaire)
public:
    using TVerificationUnitaire::GenerationErreurStandard;
    // Makes the error only for an article number other than 0.
    void GenerationErreurStandard(TPtr<IErreur> &AErreur, const QString &AMessage,
                                  uint32_t ANumero);

    // No error by default.
    virtual void Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                        TOptionsVerificationArticle &AOptions);
    // No error, and no new test, by default.
    virtual void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                          TOptionsVerificationArticle &AOptions);
};

// One check applied once to a whole table.
class TVerificationTable : public TVerificationUnitaire {
    TAV_CLASSE(TVerificationTable, TVerificationUnitaire)
public:
    virtual void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions);
    virtual void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions);
};

// A check run once per run over the whole base.
class TVerificateurGlobal : public TObjetInterfacable {
    TAV_CLASSE(TVerificateurGlobal, TObjetInterfacable)
public:
    TVerificateurGlobal();

    virtual void Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions);
    virtual void Corriger(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions);
    // Nothing when the flags are empty; otherwise the test-and-correct loop of a table
    // check, exceptions passing through.
    void Verifier(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions);

    void DefinirBase(TBaseXi *ABase) { FBaseXi = ABase; }
    TBaseXi *BaseXi() const { return FBaseXi; }

protected:
    TBaseXi *FBaseXi = nullptr;
};

// The test-and-correct loops.
class TVerificationArticles {
public:
    // A correction that never settles a check ends after this many rounds.
    static constexpr uint32_t KMaxCorrectionsArticle = 3;
    // Table and global checks have no limit of their own; this only stops a correction
    // that neither fixes, nor gives up, nor stops.
    static constexpr uint32_t KMaxCorrectionsTable = 100;

    // Runs one article check on one article; when errors were gathered, appends to
    // ARapport the entry "<check>><table>><number>> <texts joined by CR LF>¤", after a
    // CR LF when ARapport is not empty.
    static void VerifierLArticleNumero(TVerificationArticle &AVerification, uint32_t ANumero,
                                       TOptionsVerificationArticle &AOptions, QString &ARapport);
    // Runs one table or global check; every error of the loop is attached to AErreur.
    // With AExceptions false the check's exceptions pass through.
    static void VerifierBoucleTable(TVerificationTable &AVerification,
                                    TOptionsVerificationArticle &AOptions, TPtr<IErreur> &AErreur,
                                    bool AExceptions);
    static void VerifierBoucleTable(TVerificateurGlobal &AVerification,
                                    TOptionsVerificationArticle &AOptions, TPtr<IErreur> &AErreur,
                                    bool AExceptions);
};

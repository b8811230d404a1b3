#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Classe.h"
#include "core/objets/ObjetInterfacable.h"
#include "data/verification/CorrecteurArticle.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/VerificationUnitaire.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

struct IErreur;
class TBaseXi;
class TCustomXi;
class TInfoChamp;

// The article numbers with bad references, by table class name.
using TNumerosParTable = QHash<QString, TCardinalDynArray>;

// A declared reference of an article whose value names no live article.
struct TReferenceInvalide {
    // The reference field; its corrector, if any, is registered under it.
    const TInfoChamp *Champ = nullptr;
    // How the report names it.
    QString Texte;
};

// The verifier of one table: the correctors of its reference fields, and its article and
// table checks, which run in registration order. It owns them.
class TVerificateurTable : public TObjetInterfacable {
    TAV_CLASSE(TVerificateurTable, TObjetInterfacable)
public:
    // Article verifications between two looks at the input queue.
    static constexpr int32_t KPasTestEntree = 150;

    // With AInitialiser, Initialiser runs once the object is built (Creer), so that the
    // per-table overrides are the ones called.
    TVerificateurTable(TBaseXi *ABase, TCustomXi *ATable, bool AInitialiser);
    void AfterConstruction() override;
    void Destroy() override;

    // Frees the correctors and checks (a second call starts empty).
    virtual void Initialiser();
    // The per-table classes declare their correctors and checks here.
    virtual void AjouterVerificateurs() {}

    TBaseXi *BaseXi() const { return FBaseXi; }
    TCustomXi *Table() const { return FTable; }

    // Kept only when its Initialiser finds the field as an article number; dropped
    // silently otherwise. A second corrector on one field raises EListError.
    void DeclarerCorrecteurReference(const TPtr<ICorrecteurArticle> &ACorrecteur);
    void AjouterVerificationArticle(const TPtr<TVerificationArticle> &AVerification);
    void AjouterVerificationTable(const TPtr<TVerificationTable> &AVerification);
    // By the check's class; anything else is ignored.
    void AjouterVerificationUnitaire(const TPtr<TVerificationUnitaire> &AVerification);

    const QList<TPtr<TVerificationArticle>> &VerificationsArticle() const {
        return FVerificationsArticle;
    }
    const QList<TPtr<TVerificationTable>> &VerificationsTable() const {
        return FVerificationsTable;
    }
    TPtr<ICorrecteurArticle> CorrecteurDe(const TInfoChamp *AChamp) const {
        return FCorrecteurs.value(AChamp);
    }
    int32_t NombreCorrecteurs() const { return int32_t(FCorrecteurs.size()); }
    // In no particular order.
    QList<TPtr<ICorrecteurArticle>> Correcteurs() const { return FCorrecteurs.values(); }

    // The references pass over ANumeros (nil: every live article). AErreur is nil when
    // nothing was written. ANumerosEnErreur, when given, receives the articles with bad
    // references under the table's class name.
    void VerifierReferencements(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                                const TCardinalDynArray *ANumeros,
                                TNumerosParTable *ANumerosEnErreur);
    // The article checks over ANumeros (nil: every live article), those of
    // ANumerosAIgnorer reported as not verified, then the table checks (none once a stop
    // at the first error has ended the article pass). Answers false when pending input
    // ended the article pass.
    bool VerifierSpecifiques(TPtr<IErreur> &AErreur, IOptionsVerification *AOptions,
                             const TCardinalDynArray *ANumeros,
                             const TCardinalDynArray *ANumerosAIgnorer);

    // When an article check has taken more than ACout, it becomes AVerification, with its
    // time in ACout and its position (from 0) in AIndice; true then.
    bool ChercherCoutMaximum(TVerificationArticle *&AVerification, uint32_t &ACout,
                             int32_t &AIndice) const;

    // A verifier of class V on the table (initialised only when AVerifications is
    // empty), with the given checks, run with corrections (flags 1 and 8) over ANumeros
    // or the whole table: its errors go under "CORRIGER UNITAIRE : <class>", its
    // corrections under "RÉSUMÉ CORRECTIONS", both beneath AParent.
    template <class V = TVerificateurTable>
    static void CorrigerUnitaire(TBaseXi *ABase, TCustomXi *ATable,
                                 const QList<TPtr<TVerificationUnitaire>> &AVerifications,
                                 TPtr<IErreur> &AParent,
                                 const TCardinalDynArray *ANumeros = nullptr) {
        const TPtr<V> v = Creer<V>(ABase, ATable, AVerifications.isEmpty());
        for (const TPtr<TVerificationUnitaire> &c : AVerifications)
            v->AjouterVerificationUnitaire(c);
        v->CorrigerEtRapporter(AParent, ANumeros);
    }

protected:
    // The references the article's table declares (a table of the base) whose value
    // names no live article, in declaration order; none for a local table.
    virtual QList<TReferenceInvalide> ReferencesInvalides(uint32_t ANumero) const;

private:
    enum class TFinPasse : uint8_t { fpComplete, fpInterrompue, fpArretee };
    TFinPasse PasseArticles(TOptionsVerificationArticle &AOptions,
                            const TCardinalDynArray *ANumeros,
                            const TCardinalDynArray *ANumerosAIgnorer, QString &ARapport);
    void CorrigerEtRapporter(TPtr<IErreur> &AParent, const TCardinalDynArray *ANumeros);
    // The corrections of the bad references of one article, each as a report line.
    void CorrigerReferences(uint32_t ANumero, const QList<TReferenceInvalide> &AReferences,
                            QString &ATexte);

    TBaseXi *FBaseXi;
    TCustomXi *FTable;
    bool FInitialiser;
    QHash<const TInfoChamp *, TPtr<ICorrecteurArticle>> FCorrecteurs;
    QList<TPtr<TVerificationArticle>> FVerificationsArticle;
    QList<TPtr<TVerificationTable>> FVerificationsTable;
};

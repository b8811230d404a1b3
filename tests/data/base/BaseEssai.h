#pragma once

// A small base in the pattern of the school base: a parameter block, four tables (classes
// of a derived table class, pupils with an index and two references to the classes,
// publications referring to each other by identifier, documents referring to a class or a
// pupil by genre), two query objects each with a transactional counter. Every step of its
// life writes one line into a journal, so tests read the order.

// The reference rules, which the tables below call inline.
#include "data/tables/references/Referencement.h"

#include "data/parametres/ParametresHoraire.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/TablesReferencees.h"

#include "data/base/BaseXi.h"
#include "data/base/RequetesXi.h"
#include "data/transactions/ObjetTransactionnel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

QStringList &JournalBase();

// The class table as a class of its own, to look it up through its parent class, with
// the state a school table keeps besides its rows: the number of its placeholder row and a
// set of protected rows.
class TXiClasseEssai : public TXiClasseRef {
    TAV_CLASSE_XI(TXiClasseEssai, TXiClasseRef)

public:
    ~TXiClasseEssai() override;
    void DeclarerReferencements() override;
    // With ReparerDoublons, a loaded row that a key refused takes a fresh identifier.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;

    bool ReparerDoublons = false;

    TCelluleTransactionnelle ClasseVide{*this};
    TEnsembleNumerosArticles Protegees{*this};
};

// Writes its construction steps and its end into the journal.
template <class X> class TJournalisee : public X {
public:
    using X::X;
    ~TJournalisee() override { JournalBase().append(QStringLiteral("~") + this->NomClasse()); }
    void DeclarerReferencements() override {
        JournalBase().append(
            QStringLiteral("Referencements ") + this->NomClasse() +
            (this->Association() ? QString() : QStringLiteral(" sans association")));
        X::DeclarerReferencements();
    }
};

class TParametresHoraireEssai : public TParametresHoraire {
public:
    void Destroy() override;
};

// A query object's own state, restored by copy.
class TCompteurTransactionnelEssai : public TObjetTransactionnel {
public:
    int32_t Valeur = 0;
    void Changer(int32_t AValeur) {
        AvantModification();
        Valeur = AValeur;
    }
    void Reinitialiser() override { Valeur = 0; }
    void Assign(const TObjetTransactionnel &ASource) override {
        Valeur = static_cast<const TCompteurTransactionnelEssai &>(ASource).Valeur;
    }

protected:
    std::unique_ptr<TObjetTransactionnel> CreerInstance() const override {
        return std::make_unique<TCompteurTransactionnelEssai>();
    }
};

class TRequetesEssai : public TRequetesXi {
public:
    TRequetesEssai(QString ANom, TXiEleveRef &AEleves, TParametresHoraire &AHoraire)
        : FNom(std::move(ANom)), Eleves(AEleves), Horaire(AHoraire) {}
    void Destroy() override;
    QList<TObjetTransactionnel *> GetObjetsTransactionnels() const override;

    QString FNom;
    TXiEleveRef &Eleves;
    TParametresHoraire &Horaire;
    mutable TCompteurTransactionnelEssai Compteur;
};

class TBaseXiEssai : public TBaseXi {
    TAV_CLASSE(TBaseXiEssai, TBaseXi)
public:
    // AEchec: the name of a step ("CreerTables", "TXiEleveRef" after that table, ...)
    // that raises.
    explicit TBaseXiEssai(uint32_t ANumero = 0, QString AEchec = QString())
        : TBaseXi(ANumero), FEchec(std::move(AEchec)) {}

    void CreerParametres() override;
    void CreerTables() override;
    void DeclarerTablesParGenre() override;
    void CreerRequetes() override;
    void CreerRequetesVisu() override;
    QList<TClass> ClassesTablesAPurger() const override { return APurger; }

    TParametresHoraire *ParametresHoraire = nullptr;
    TXiClasseEssai *XiClasse = nullptr;
    TXiEleveRef *XiEleve = nullptr;
    TXiPublicationRef *XiPublication = nullptr;
    TXiDocumentRef *XiDocument = nullptr;
    TRequetesEssai *RequetesEleve = nullptr;
    TRequetesEssai *RequetesVisuEleve = nullptr;
    QList<TClass> APurger;

private:
    void Etape(const QString &AEtape);
    QString FEchec;
};

// Rows, counters, slot counts and index orders of every table of the base, the class
// table's own state, the block's snapshot and the query objects' counters: what a rollback
// must give back.
QStringList Photographier(TBaseXiEssai &ABase);

#pragma once

#include "core/containers/TableauxDynamiques.h"
#include "core/serialisation/InfoType.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TXiClientServeur_;
class TReferencement;

// The references of one client-server table: those it declares (owned) and those other
// tables declare towards it (not owned), with the checks of the table's checked writes
// and the queries "who refers to this row".
class TReferencementsXi {
public:
    explicit TReferencementsXi(TXiClientServeur_ &ATable);
    ~TReferencementsXi();
    TReferencementsXi(const TReferencementsXi &) = delete;
    TReferencementsXi &operator=(const TReferencementsXi &) = delete;

    TXiClientServeur_ &Table() const { return FTable; }

    void DeclarerReferencement(const QStringList &AChamps, TXiClientServeur_ *ACible, bool ANullAutorise);
    void DeclarerReferencementParIdent(const QStringList &AChamps, TXiClientServeur_ *ACible, bool ANullAutorise);
    void DeclarerReferencementParGenre(const TInfoType *AGenre, bool AParIdent, const QStringList &AChamps,
                                       const QString &AChampGenre, bool ANullAutorise);
    void DeclarerValeurInterdite(const QString &AChamp, uint32_t AValeur);
    void DeclarerValeurInterditeParGenre(const QString &AChamp, int32_t AGenre, uint32_t AValeur);
    void ReinitialiserValeursInterdites();

    // Raise EExceptionReferencementInvalide listing every failing reference.
    void VerifierCreation(const void *ARecord) const;
    void VerifierModification(const void *AAncien, const void *ANouveau) const;
    // Raises EExceptionReferencementArticleSurSuppression when a row outside ANumeros
    // refers to one of them.
    void VerifierSuppression(const TCardinalDynArray &ANumeros) const;

    // Declared by this table, in declaration order.
    const std::vector<std::unique_ptr<TReferencement>> &Declares() const { return FDeclares; }
    // Declared by any table (this one included) towards this table.
    const std::vector<TReferencement *> &Entrants() const { return FEntrants; }

private:
    TXiClientServeur_ &FTable;
    std::vector<std::unique_ptr<TReferencement>> FDeclares;
    std::vector<TReferencement *> FEntrants;
};

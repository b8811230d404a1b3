#pragma once

#include "data/net/InterfacesFichierNet.h"
#include "data/net/NetBase.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>

#include "data/transactions/BaseTransMemoire.h"

// A stored base with a transactional store: its IBaseTrans is the in-memory store's. While the
// journal is on, each change of a stored table or a parameter block is recorded into the open
// transaction level: an inner commit hands its records to the enclosing level, a rollback
// drops them, and the outermost commit appends them to the file as "CMD" elements (flushed
// when the file reports itself modified), between two transaction marks, and flushed to the
// disk before the commit returns. A change outside any transaction is appended at once, between
// its marks too.
// Nothing is recorded while the journal is off, while the file is read, or without a file.
class TNetBaseTrans : public TNetBase, public IControleBase {
    TAV_COMPTAGE(TNetBase)
    TAV_CLASSE(TNetBaseTrans, TNetBase)
public:
    TNetBaseTrans();
    void Destroy() override;
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

    // Also makes the store over the in-memory base.
    void AffecterBaseXi(TBaseXi *ABaseXi) override;
    TBaseTransMemoire *Stockage() const { return FStockage.get(); }

    void SetControleActif(bool AActif) override { FControleActif = AActif; }
    void SetJournalCommandes(bool AActif) override { FJournal = AActif; }
    bool GetJournalCommandes() override { return FJournal; }
    bool JournalCommandes() const override { return FJournal; }

    void EnregistrerModificationArticle(TNetXi &ANet, uint8_t AGenre, uint32_t ANumero) override;
    void EnregistrerModificationParametre(const QString &ATag, uint32_t ANumeroSetter,
                                          std::span<const TPtr<TCustomParametre>> AParametres,
                                          int32_t AIndiceMax) override;

    // Appends the records when the journal is on or AForcer; nothing for no record.
    void EcrireJournal(const QList<TEnregistrementCommande> &AEnregistrements,
                       bool AForcer = false);
    // One complete "CMD" element of ACommande, by the writing formatter class.
    QByteArray ElementCommande(IInterface *ACommande) const;

private:
    // A change of the base: modified now, or when the open levels commit.
    void NoterModification();
    bool Enregistre() const;
    // EExceptionEcritureFichier "le fichier est ouvert en lecture seule" when the file is
    // held in a mode that does not write.
    void RefuserSansEcriture() const;
    void EnregistrerCommande(IInterface *ACommande);

    TPtr<TBaseTransMemoire> FStockage;
    bool FControleActif = false;
    bool FJournal = false;
    QByteArray FMarque; // the "CMD" element of a transaction mark, made once
};

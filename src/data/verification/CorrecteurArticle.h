#pragma once

#include "core/objets/Classe.h"
#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

struct IErreur;
class TBaseXi;
class TCustomXi;
class TInfoChamp;

// Repairs an article whose reference field names no live article.
struct ICorrecteurArticle : IInterface {
    TAV_GUID("{6E2B9D41-57C3-4F0A-B8E6-2D9A1C7F3E58}")
    // Nil until Initialiser has found the field.
    virtual const TInfoChamp *GetInfoChamp() = 0;
    // True only when the table's record has the field and it is an article number (a
    // 32-bit Cardinal).
    virtual bool Initialiser(TBaseXi *ABase, TCustomXi *ATable) = 0;
    virtual void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) = 0;
};

// Bound to a field by its name as written in the record ("NumeroEleve", "Lieu.Numero");
// corrects nothing.
class TCorrecteurArticle : public TObjetInterfacable, public ICorrecteurArticle {
    TAV_INTERFACES(TCorrecteurArticle, TObjetInterfacable, ICorrecteurArticle)
    TAV_CLASSE(TCorrecteurArticle, TObjetInterfacable)
public:
    explicit TCorrecteurArticle(const QString &ANomChamp);

    const TInfoChamp *GetInfoChamp() override { return FInfoChamp; }
    bool Initialiser(TBaseXi *ABase, TCustomXi *ATable) override;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;

    const QString &NomChamp() const { return FNomChamp; }
    TBaseXi *BaseXi() const { return FBaseXi; }
    TCustomXi *Table() const { return FTable; }

protected:
    // The form of the messages of a table's own correctors:
    // "<message> (Table <table class> ArticleNumero <number>)".
    TPtr<IErreur> ErreurCorrecteur(const QString &AMessage, uint32_t ANumero) const;

private:
    QString FNomChamp;
    const TInfoChamp *FInfoChamp = nullptr;
    TBaseXi *FBaseXi = nullptr;
    TCustomXi *FTable = nullptr;
};

// Deletes the article: "Suppression article effectuée".
class TCorrecteurSuppression : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurSuppression, TCorrecteurArticle)
public:
    using TCorrecteurArticle::TCorrecteurArticle;
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
};

// Sets the field of a copy of the article to the value and rewrites it: "Modification
// article effectuée"; "Modification article impossible - Numero invalide" for an absent
// article, "Modification article impossible (<reason>)" when the rewrite raises.
class TCorrecteurModification : public TCorrecteurArticle {
    TAV_CLASSE(TCorrecteurModification, TCorrecteurArticle)
public:
    TCorrecteurModification(const QString &ANomChamp, uint32_t AValeur);
    void Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero) override;
    uint32_t Valeur() const { return FValeur; }

private:
    uint32_t FValeur;
};

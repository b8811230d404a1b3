#pragma once

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/OrigineCreationModeleAlerte.h"

#include <QString>
#include <cstdint>

// A model an alert is raised from: its label and the alert's text in HTML.
struct TypeModeleAlerte {
    uint32_t Ident;
    TypeOrigineCreationModeleAlerte OrigineCreation; // each predefined origin once
    QString Libelle;                                 // unique
    QString ContenuHtml;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModeleAlerte, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(ContenuHtml))

class TXiModeleAlerte_Base : public TXiClientServeur<TypeModeleAlerte> {
    TAV_CLASSE_XI(TXiModeleAlerte_Base, TXiClientServeur_)
public:
    TXiModeleAlerte_Base();

    virtual TypeModeIndexation ModeIndexOrigine(const TypeModeleAlerte &ARecord) const = 0;

protected:
    TIndexComparaison<TypeModeleAlerte> *FIndexLibelle; // unique
    // The predefined models alone, each once; the users' are left out.
    TIndexComparaison<TypeModeleAlerte> *FIndexOrigine;
};

class TXiModeleAlerte : public TXiModeleAlerte_Base {
    TAV_CLASSE_XI(TXiModeleAlerte, TXiModeleAlerte_Base)
public:
    TXiModeleAlerte() : FArticlesInitiaux(*this) {}

    TypeModeIndexation ModeIndexOrigine(const TypeModeleAlerte &ARecord) const override;
    // False for the models made with the base; they stay modifiable.
    bool EstSupprimable(uint32_t ANumero) const override;

    // The models made with the base. The set follows rollbacks, is emptied with the table
    // (a freed number reused by a user's model must not protect it) and left by a deleted
    // row. A missing number is not added.
    void AjouterArticleInitial(uint32_t ANumero);
    bool EstArticleInitial(uint32_t ANumero) const { return FArticlesInitiaux.Contains(ANumero); }
    const TEnsembleNumerosArticles &ArticlesInitiaux() const { return FArticlesInitiaux; }

    QString Libelle(uint32_t ANumero) const;
    QString ContenuHtml(uint32_t ANumero) const;
    // OCMA_Pre_Defaut for a missing model: an alert whose model is gone is a default one.
    TypeOrigineCreationModeleAlerte OrigineCreation(uint32_t ANumero) const;
    // The first live model of the fire origin, in table order; 0 when none.
    uint32_t NumeroModeleIncendie() const;

private:
    TEnsembleNumerosArticles FArticlesInitiaux;
};

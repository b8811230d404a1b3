#pragma once

#include "stored/personnels/GestionnaireLibellesPredefinis.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/viescolaire/SousCategorieObjetDossier.h"

#include <QString>

#include <cstdint>

// "SOUSCATEGORIEOBJETDOSSIER": the groups of behaviour-file objects, every field copied.
struct TypeNetSousCategorieObjetDossier {
    uint32_t Ident;
    TypeOrigineCreationSousCategorieObjetDossier OrigineCreation;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSousCategorieObjetDossier, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TNetSousCategorieObjetDossier
    : public TNetCopieVuz<TypeSousCategorieObjetDossier, TypeNetSousCategorieObjetDossier,
                          TCopieOrigineLibelleVuz> {
    TAV_CLASSE(TNetSousCategorieObjetDossier, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The four national sub-categories, in their origins' order. A user's row of the same label
// becomes the predefined one rather than meeting a second row of its label; only checking,
// nothing is changed nor made.
class TGestionnaireArticlesInitiauxSousCategorieObjetDossier
    : public TGestionnaireLibellesPredefinis<TXiSousCategorieObjetDossier,
                                             TypeSousCategorieObjetDossier> {
    TAV_CLASSE(TGestionnaireArticlesInitiauxSousCategorieObjetDossier,
               TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxSousCategorieObjetDossier(TBaseXi *ABase);
};

// The label a predefined sub-category is made with; empty for the user's origin.
QString LibelleSousCategorieObjetDossier(TypeOrigineCreationSousCategorieObjetDossier AOrigine);

// Stored from 26 whatever the product.
struct TInstanciateurSousCategorieObjetDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

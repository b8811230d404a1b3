#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/viescolaire/NetSMSType.h"

#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/OrigineCreationLettreType.h"

#include "core/socle/ChaineRessource.h"
#include "core/systeme/ProduitOrlek.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

class TXiFichierExterne;

// One template a base receives: its shipped document (".COU"), its label, recipient and
// target, category, origin, the program it is meant for and its visibility options.
struct TLettreTypeParDefaut {
    const char16_t *Fichier;
    const TChaineRessource *Libelle;
    TypeGenreIndividu Destinataire;
    TypeGenreIndividu Cible;
    TypeCategorieMessage Categorie;
    TypeOrigineCreationLettreType Origine;
    TypeProduitOrlek Produit;
    uint32_t Visibilite; // bits of TypeOptionVisibiliteMessage
};

// The default letter templates, each found by origin (else a user's template of the same
// label, recipient and programs, which a duplicate keeps for the user before it turns into
// the default one), brought to its defaults, and given its shipped document: looked up in the
// root folder of the templates' kind of external file, then of kind 11, and copied into the
// base's external files (the kind's folder joined with the name by TPath::CombinerNomExterne).
// A document found in neither folder leaves the template as it is and is reported under
// "LETTRETYPE"; without a configured root nothing is looked up. The program's kind chooses
// the templates: the first twelve for the three school products, the rest for two of them.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiauxDizudo)
public:
    TGestionnaireArticlesInitiauxLettreType(TBaseXi *ABase, TypeProduitOrlek AProduit)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("LETTRETYPE")),
          FProduit(AProduit) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

    // In the order they are ensured; the first twelve form the first group.
    static std::span<const TLettreTypeParDefaut> LettresTypesParDefaut();
    static constexpr qsizetype TaillePremierGroupe = 12;

private:
    uint32_t Assurer(bool AVerificationSeule, const TLettreTypeParDefaut &ALettre);
    // The shipped document, false when neither folder holds it.
    bool LireDocumentLivre(const TXiFichierExterne &AFichiers, const QString &ANom,
                           QByteArray &AContenu);
    TypeProduitOrlek FProduit;
};

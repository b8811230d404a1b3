#pragma once

#include <QString>
#include <cstdint>

// The products of the family. The ordinals are stored and sent as numbers: 7 is reserved.
enum TypeProduitOrlek : uint8_t {
    PKV_NONASSIGNE = 0,
    PKV_DIZUDO = 1,
    PKV_TAV = 2,
    PKV_DORVANE = 3,
    PKV_QA = 4,
    PKV_BASEUTILISATEUR = 5,
    PKV_DADERA = 6,
    PKV_OUTIL = 8,
    PKV_CONSOLEHEBQA = 9,
    PKV_CONSOLEHEBDVN = 10,
};

// The product a message comes from: the same values, of which only some have a text.
using TypeProduitMessage = TypeProduitOrlek;

enum TypeGenreApplicationOrlek : uint8_t {
    GAI_Dodudadiv,
    GAI_Client,
    GAI_ServeurDonnees,
    GAI_Relais,
    GAI_ServeurHttp,
    GAI_Controleur,
    GAI_ServiceWeb,
    GAI_AdminServeurDonnees,
    GAI_AdminRelais,
    GAI_AdminServeurHttp,
    GAI_AdminControleur,
    GAI_AdminServiceWeb,
    GAI_Velmar,
    GAI_Indefini,
    GAI_Surveillant,
};

enum TypePaysDistribution : uint8_t {
    FRANCE,
    ITALIE,
    BELGIQUE,
    SUISSE,
    PAYSBAS,
    ALLEMAGNE,
    ANGLETERRE,
    MAROC,
    CANADA,
    USA,
};

// The options shared by the products are the record OptionsCommunProduits
// (core/options/OptionsCommunProduits.h).

QString ProduitVersTexte(TypeProduitOrlek AProduit);
QString PrefixeProduit(TypeProduitOrlek AProduit);
QString ProduitMessageVersTexte(TypeProduitMessage AProduit);
// Exact comparison in declaration order; PKV_NONASSIGNE when no text matches.
TypeProduitMessage TexteVersProduitMessage(const QString &ATexte);

QString GenreApplicationVersTexte(TypeGenreApplicationOrlek AGenre);

QString CodePays(TypePaysDistribution APays);
QString NomImageDrapeau(TypePaysDistribution APays);
bool EstPaysEtranger(TypePaysDistribution APays);

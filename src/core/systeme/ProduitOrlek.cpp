#include "core/systeme/ProduitOrlek.h"

#include <iterator>

namespace {

struct TInfoProduit {
    TypeProduitOrlek Produit;
    const char *Texte;
    const char *Prefixe;
    bool TexteMessage;
};

constexpr TInfoProduit GProduits[] = {
    {PKV_NONASSIGNE, "", "", false},
    {PKV_DIZUDO, "DIZUDO", "VUZ_", true},
    {PKV_TAV, "TAV", "TAV_", true},
    {PKV_DORVANE, "DORVANE", "DORV_", true},
    {PKV_QA, "QUORVA", "QA_", true},
    {PKV_BASEUTILISATEUR, "BASEUTILISATEUR", "", false},
    {PKV_DADERA, "DADERA", "", false},
    {PKV_OUTIL, "OUTIL", "", false},
    {PKV_CONSOLEHEBQA, "CONSOLEHEBQA", "", true},
    {PKV_CONSOLEHEBDVN, "CONSOLEHEBDVN", "", true},
};

const TInfoProduit *Info(TypeProduitOrlek AProduit) {
    for (const TInfoProduit &i : GProduits)
        if (i.Produit == AProduit) return &i;
    return nullptr;
}

constexpr const char *GGenres[] = {
    "DODUDADIV",       "CLIENT",          "SERVEUR",      "RELAIS",      "RARUVAZE",
    "CONTROLEUR",      "SERVICEWEB",      "ADMINSERVEUR", "ADMINRELAIS", "ADMINSERVEURHTTP",
    "ADMINCONTROLEUR", "ADMINSERVICEWEB", "VELMAR",       "INDEFINI",    "SURVEILLANT",
};

constexpr const char *GPays[] = {"FR", "IT", "BE", "CH", "NL", "DE", "GB", "MA", "CA", "US"};

} // namespace

QString ProduitVersTexte(TypeProduitOrlek AProduit) {
    const TInfoProduit *i = Info(AProduit);
    return i ? QString::fromLatin1(i->Texte) : QString();
}

QString PrefixeProduit(TypeProduitOrlek AProduit) {
    const TInfoProduit *i = Info(AProduit);
    return i ? QString::fromLatin1(i->Prefixe) : QString();
}

QString ProduitMessageVersTexte(TypeProduitMessage AProduit) {
    const TInfoProduit *i = Info(AProduit);
    return i && i->TexteMessage ? QString::fromLatin1(i->Texte) : QString();
}

TypeProduitMessage TexteVersProduitMessage(const QString &ATexte) {
    for (const TInfoProduit &i : GProduits)
        if (i.TexteMessage && ATexte == QLatin1String(i.Texte)) return i.Produit;
    return PKV_NONASSIGNE;
}

QString GenreApplicationVersTexte(TypeGenreApplicationOrlek AGenre) {
    return AGenre < std::size(GGenres) ? QString::fromLatin1(GGenres[AGenre]) : QString();
}

QString CodePays(TypePaysDistribution APays) {
    return APays < std::size(GPays) ? QString::fromLatin1(GPays[APays]) : QString();
}

QString NomImageDrapeau(TypePaysDistribution APays) {
    return QStringLiteral("flag") + CodePays(APays);
}

bool EstPaysEtranger(TypePaysDistribution APays) { return APays != FRANCE; }

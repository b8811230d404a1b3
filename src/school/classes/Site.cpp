/*
 * Keeps the table of sites, with lookups by name and by origin. The principal site is known in two
 * ways: by the origin stored in its row, which SitePrincipalExistant finds through an index, and
 * by the number in FSitePrincipal, which the deletion check compares.
 */
#include "school/classes/Site.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_Site, RS_SiteParDefaut, "Principal")

TXiSite_Base::TXiSite_Base() : TXiClientServeur(u"TXiSite"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    // The mode is chosen row by row: a site of origin OCS_Pre_Principal is indexed as unique and
    // the rest stay out. With three sites, one of them principal, the index holds one entry.
    FIndexOrigine = CreerIndexAvecMode(AdapterModeIndex<TypeSite>([](const TypeSite &A) {
                                           return A.OrigineCreation == OCS_Pre_Principal
                                                      ? TypeModeIndexation::modeUnique
                                                      : TypeModeIndexation::modeNonIndexe;
                                       }),
                                       {u"OrigineCreation"_s});
}

bool TXiSite::EstSupprimable(uint32_t ANumero) const {
    return TXiSite_Base::EstSupprimable(ANumero) && ANumero != FSitePrincipal;
}

void TXiSite::ValeursParDefautDe(TypeSite &ARecord) const {
    // The origin is set after the clearing, so a default record counts as a user's site, not the
    // principal one.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCS_Utilisateur;
}

uint32_t TXiSite::SitePrincipalExistant() const {
    return NumeroDeChamp(*FIndexOrigine, &TypeSite::OrigineCreation, OCS_Pre_Principal);
}

QString TXiSite::NomSitePrincipalParDefaut() {
    return ChargerChaineRessourceTraduite(TableVuz_Site_RS_SiteParDefaut);
}

uint32_t TXiSite::NumeroSiteDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeSite::Nom, ANom);
}

TColor TXiSite::GetCouleur(uint32_t ASite) const {
    return ChampOu(Get(ASite), &TypeSite::Couleur, CouleurParDefaut);
}

QString TXiSite::GetNom(uint32_t ASite) const { return ChampOu(Get(ASite), &TypeSite::Nom); }

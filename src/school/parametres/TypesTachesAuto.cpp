/*
 * Builds the first settings of the automatic exports and checks an identifier export, where an
 * empty answer means accepted.
 */
#include "school/parametres/TypesTachesAuto.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_TachesAuto, RS_UrlExportVide,
              "L'URL de destination ne doit pas être vide si l'export automatique est activé.")

namespace {

// Minutes after midnight: 8 * 60 = 480, that is 08:00.
constexpr uint32_t HuitHeures = 8 * 60;

} // namespace

QString TypeInfoExportCasIdProduit::Verifier(const QString &) const {
    // All three conditions must hold, so an inactive export may keep an empty address.
    if (RechercheParIdProduitHttp && ExportAutoActif && UrlExport.isEmpty())
        return ChargerChaineRessourceTraduite(Type_TachesAuto_RS_UrlExportVide);
    return QString();
}

TypeExportAutoSocleEnt ExportAutoSocleEntParDefaut() {
    TypeExportAutoSocleEnt r;
    r.TypeModif = TypeModificationsExportAutoDv::Plein();
    r.HeureExport = HuitHeures;
    r.HeureFixe = true;
    r.PeriodeExport = {1.0};
    return r;
}

TypeExportAutoDorvane ExportAutoDorvaneParDefaut() {
    TypeExportAutoDorvane r;
    // The cast assigns the base part alone; Export2012 keeps its false initializer.
    static_cast<TypeExportAutoSocleEnt &>(r) = ExportAutoSocleEntParDefaut();
    return r;
}

TypeParametresExportAutoICal ExportAutoICalParDefaut() {
    TypeParametresExportAutoICal r;
    r.HeureFixe = true;
    r.HeureExport = HuitHeures;
    r.PeriodeExport = {1.0};
    return r;
}

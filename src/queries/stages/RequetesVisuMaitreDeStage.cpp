/*
 * Produces the texts of an internship master from his own row and from the company it names. Name,
 * title and mail start from the master's row, while the company name and address lines pass
 * through Entreprise and are delegated to the company queries. Those in turn reach the company's
 * contact row, so an address takes three lookups.
 */
#include "queries/stages/RequetesVisuMaitreDeStage.h"

#include "school/types/FormatageNomPrenomIndividu.h"

QString TRequetesVisuMaitreDeStage::StrNom(const TypeMaitreDeStage &AMaitre,
                                           TypeModeNomEtPrenom AMode) const {
    // The first names go in as a list of one item, and AMode decides how the parts are arranged.
    return NomPrenomSelonMode(AMaitre.Nom, {AMaitre.Prenoms},
                              FCivilites.StrCivilite(AMaitre.NumeroCivilite), AMode);
}

QString TRequetesVisuMaitreDeStage::StrNom(uint32_t AMaitre, TypeModeNomEtPrenom AMode) const {
    const TypeMaitreDeStage *m = FMaitres.Get(AMaitre);
    // Delegates to the overload above, so a number and its row give the same text.
    return m ? StrNom(*m, AMode) : QString();
}

QString TRequetesVisuMaitreDeStage::StrCivilite(uint32_t AMaitre,
                                                TypeFormatCivilite AFormat) const {
    const TypeMaitreDeStage *m = FMaitres.Get(AMaitre);
    return m ? FCivilites.StrCiviliteSelonFormat(m->NumeroCivilite, AFormat) : QString();
}

QString TRequetesVisuMaitreDeStage::StrEMail(uint32_t AMaitre) const {
    const TypeMaitreDeStage *m = FMaitres.Get(AMaitre);
    // Uses the master's own contact row, not the company's as the address methods do.
    return m ? FCoordonnees.StrEMail(m->NumeroCoordonnees) : QString();
}

uint32_t TRequetesVisuMaitreDeStage::Entreprise(uint32_t AMaitre) const {
    const TypeMaitreDeStage *m = FMaitres.Get(AMaitre);
    return m ? m->NumeroEntreprise : 0;
}

QString TRequetesVisuMaitreDeStage::StrEntreprise(uint32_t AMaitre) const {
    // With false, companies of the same name are not told apart, so no address or town follows the
    // name.
    return FEntreprises.StrNom(Entreprise(AMaitre), false);
}
QString TRequetesVisuMaitreDeStage::StrAdresse1(uint32_t AMaitre) const {
    // An absent master becomes company 0 here and in the methods below; the company queries decide
    // what that gives.
    return FEntreprises.StrAdresse1(Entreprise(AMaitre));
}
QString TRequetesVisuMaitreDeStage::StrAdresse2(uint32_t AMaitre) const {
    return FEntreprises.StrAdresse2(Entreprise(AMaitre));
}
QString TRequetesVisuMaitreDeStage::StrAdresse3(uint32_t AMaitre) const {
    return FEntreprises.StrAdresse3(Entreprise(AMaitre));
}
QString TRequetesVisuMaitreDeStage::StrAdresse4(uint32_t AMaitre) const {
    return FEntreprises.StrAdresse4(Entreprise(AMaitre));
}
QString TRequetesVisuMaitreDeStage::StrCodePostal(uint32_t AMaitre) const {
    return FEntreprises.StrCodePostal(Entreprise(AMaitre));
}
QString TRequetesVisuMaitreDeStage::StrVille(uint32_t AMaitre) const {
    return FEntreprises.StrVille(Entreprise(AMaitre));
}
QString TRequetesVisuMaitreDeStage::StrPays(uint32_t AMaitre) const {
    return FEntreprises.StrPays(Entreprise(AMaitre));
}

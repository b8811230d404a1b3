/*
 * Carries rooms and room groups between the base's room table, the containers and their XML
 * elements. LectureBase fills a container from a row and turns the base numbers of its group and
 * site into document numbers; LectureEcritureXML serves both directions, but resolves and checks
 * references only when reading. EcritureBase finds the parent group's base number first, creates
 * the row through the services, and keeps the numbers of the row and of its group link in FRes and
 * FResRel. The deletion methods take back what those two numbers name, and zero each one once the
 * service has accepted.
 */
#include "services/infobase/ConteneurSalle.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/infobase/WinInfoAbstraite.h"
#include "services/salles/ServiceSalle.h"

#include "verify/contrats/ServiceSalle.h"

#include "school/base/BaseViVur.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"

#include "data/base/ServicesBase.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// -1 for the base's default site, else the site's document number: its position, from 1,
// in the order the document lists the base's sites.
int32_t SiteDocumentDeSalle(TBaseViVur &ABase, uint32_t ASalle) {
    // The position counts the default site too: with sites 5, 9 and 7 and 5 as the default, a room
    // of site 7 gets 3 and a room of site 5 gets -1. A site absent from the list also gives -1.
    const uint32_t site = ABase.XiSalle->GetNumeroSite(ASalle);
    if (site == ABase.XiSite->NumeroSitePrincipal()) return -1;
    const TCardinalDynArray sites = ABase.XiSite->TousLesNumeros();
    const qsizetype i = sites.indexOf(site);
    return i < 0 ? -1 : int32_t(i + 1);
}

// "site": -1, 0 (no site) or a site the document read.
void LectureEcritureSite(bool AEcriture, const TPtr<IElementXml> &AElement,
                         const TInfoBaseXML *AInfoBase, int32_t &ASite) {
    const QString nom = u"site"_s;
    if (!LectureEcritureInteger(AEcriture, nom, AElement, ASite, -1, false) || AEcriture) return;
    // The upper limit is the number of site names already read, so the sites must be in FNomSite
    // before any room is. With three sites, -1 to 3 pass and 4 is refused; without a
    // TInfoBaseXMLTav only -1 and 0 pass.
    const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(AInfoBase);
    const int32_t sites = infos ? int32_t(infos->FNomSite.size()) : 0;
    if (ASite < -1 || ASite > sites)
        LeverAttributInvalide(
            AElement, nom,
            DetailHorsLimites(QString::number(ASite), u"des sites lus (-1..%1)"_s.arg(sites)));
}

// The base number of a document site; 0 for none.
uint32_t SiteDansBase(const TInfoBaseXML *AInfoBase, int32_t ASite) {
    const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(AInfoBase);
    // Both -1 and 0 give 0 here; the callers tell them apart by passing FSite >= 0 as AAvecSite.
    return infos && ASite > 0 ? infos->GetNumeroSite(uint32_t(ASite)) : 0;
}

uint32_t GroupeDeSalleDansBase(TBaseViVur &ABase, uint32_t ASalle) {
    return ABase.XiRelationSalles->GetGroupeDeSalle(ASalle);
}

// The room through the services: its occurrences, set before it joins AGroupe so that the
// service judges them as a free room's, its link there (ALien) and its site when AAvecSite.
uint32_t CreerSalleDansGroupe(TBaseViVur &ABase, const QString &ANom, int32_t AOccurences,
                              uint32_t AGroupe, uint32_t ASite, bool AAvecSite, uint32_t &ALien) {
    // ALien is left untouched when AGroupe is 0, so the callers set it to 0 beforehand. Without
    // AAvecSite the room keeps the site Creer gave it, whereas AAvecSite with ASite 0 asks the
    // service for no site.
    const TPtr<IServiceSalle> salles = DonnerService<IServiceSalle>(ABase);
    uint32_t n = 0;
    salles->Creer(ANom, n);
    if (AOccurences != 1) salles->ModifierNombreDOccurences(n, AOccurences);
    if (AGroupe != 0) DonnerService<IServiceRelationSalles>(ABase)->Creer(AGroupe, n, 1, ALien);
    if (AAvecSite) salles->ModifierSite(n, ASite);
    return n;
}

// What a container wrote, taken back when the services let it go: the number becomes 0.
void SupprimerLienEcrit(TBaseXi &ABase, uint32_t &ALien) {
    if (ALien == 0) return;
    try {
        DonnerService<IServiceRelationSalles>(BaseEcoleConteneur(ABase))->Supprimer(ALien);
        // Cleared only after Supprimer has returned: if it throws, the number survives and a later
        // call can try again, while a second call after a success stops at the first test.
        ALien = 0;
    } catch (const Exception &) {
        // A link the service keeps stays written.
    }
}
void SupprimerSalleEcrite(TBaseXi &ABase, uint32_t &ASalle) {
    if (ASalle == 0) return;
    try {
        DonnerService<IServiceSalle>(BaseEcoleConteneur(ABase))->Supprimer(ASalle);
        ASalle = 0;
    } catch (const Exception &) {
        // A room the service keeps stays written.
    }
}

} // namespace

uint32_t TConteneurSalle::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom,
                          NomParDefautConteneur(u"Partition"_s, id), AEcriture);
    LectureEcritureString(AEcriture, u"code"_s, AElement, FCode, QString(), false);
    // The local copy keeps the document's raw "gref" apart from FGroupe, which holds a container
    // number; the error below needs the raw value to tell a missing reference from one that leads
    // to no group.
    uint32_t groupe = FGroupe;
    LectureEcritureCardinal(AEcriture, u"gref"_s, AElement, groupe, 0, false);
    LectureEcritureCardinal(AEcriture, u"effectif"_s, AElement, FEffectif, 0, false);
    LectureEcritureBoolean(AEcriture, u"occ"_s, AElement, FOccurence, false, false);
    LectureEcritureSite(AEcriture, AElement, FInfoBase, FSite);
    if (AEcriture) return id;
    FGroupe = groupe != 0 ? NumeroEquivalentXML(TConteneurGroupeSalle::NomNoeudXML(), groupe) : 0;
    if (FOccurence && FGroupe == 0)
        LeverAttributInvalide(
            AElement, u"gref"_s,
            groupe == 0 ? u"absent"_s : u"= %1 : aucun groupe de salles du document"_s.arg(groupe));
    return id;
}

// Returns false only for a container of another type: differences of name, group, occurrence or
// site are reported to the correspondence without changing the result. The other side's group
// number belongs to its own document, so it is translated before being compared, and only when
// there is one.
bool TConteneurSalle::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurSalle *>(&AAutre);
    if (!o) return false;
    const QString type = NomNoeudXML();
    ComparerTexteConteneur(*this, type, u"Nom"_s, o->FNom, FNom);
    if (o->FGroupe != 0 &&
        NumeroEquivalentComparaison(TConteneurGroupeSalle::NomNoeudXML(), o->FGroupe) != FGroupe)
        Correspondant()->AjouterErreur(type, FNum, u"groupe"_s);
    if (o->FOccurence != FOccurence) Correspondant()->AjouterErreur(type, FNum, u"occurence"_s);
    if (o->FSite != FSite) Correspondant()->AjouterErreur(type, FNum, u"site"_s);
    return true;
}

// A row 12 with 3 occurrences gives an occurrence room whose FGroupe is the container of the
// "GroupeSalle" made from the same row 12, and that group carries the 3. Below 2 occurrences the
// room is plain, and FGroupe is the group it belongs to, or 0.
void TConteneurSalleTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypeSalle s = b.XiSalle->GetExistant(ANumero);
    FGroupe = 0;
    FNom = s.Nom;
    const QString groupes = TConteneurGroupeSalle::NomNoeudXML();
    if (s.NombreDOccurences < 2) {
        FOccurence = false;
        const uint32_t g = GroupeDeSalleDansBase(b, ANumero);
        if (g != 0) FGroupe = NumeroEquivalentBase(groupes, g, 0);
    } else {
        // The same row travels a second time, as the group standing for the room.
        FOccurence = true;
        FGroupe = NumeroEquivalentBase(groupes, ANumero, 0);
    }
    FSite = SiteDocumentDeSalle(b, ANumero);
}

// The group's base number is obtained first because the link needs it, and because it is the whole
// answer for an occurrence room. In that case FRes and FResRel stay 0, so the deletion methods
// leave the group's row to the group's own container.
uint32_t TConteneurSalleTav::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    FRes = 0;
    FResRel = 0;
    const uint32_t g =
        FGroupe != 0 ? NumeroEcritDansBase(TConteneurGroupeSalle::NomNoeudXML(), FGroupe, 0) : 0;
    if (FOccurence) return g;
    FRes = CreerSalleDansGroupe(b, APrefixe + FNom, 1, g, SiteDansBase(FInfoBase, FSite),
                                FSite >= 0, FResRel);
    return FRes;
}

// Removes only the link to the group; the room itself is left to SupprimerBase, which is why the
// two numbers are kept separately.
void TConteneurSalleTav::SupprimerRelationsBase(TBaseXi &ABase) {
    TConteneurSalle::SupprimerRelationsBase(ABase);
    SupprimerLienEcrit(ABase, FResRel);
}

void TConteneurSalleTav::SupprimerBase(TBaseXi &ABase) { SupprimerSalleEcrite(ABase, FRes); }

uint32_t TConteneurGroupeSalle::LectureEcritureXML(bool AEcriture,
                                                   const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom,
                          NomParDefautConteneur(u"Partition"_s, id), AEcriture);
    LectureEcritureString(AEcriture, u"code"_s, AElement, FCode, QString(), false);
    // The default is 1 here but 0 for a room; each matches the initial value of its FEffectif
    // field, and the two should change together.
    LectureEcritureCardinal(AEcriture, u"effectif"_s, AElement, FEffectif, 1, false);
    uint32_t groupe = FGroupe;
    LectureEcritureCardinal(AEcriture, u"gref"_s, AElement, groupe, 0, false);
    LectureEcritureCardinal(AEcriture, u"nbocc"_s, AElement, FNbOcc, 0, false);
    LectureEcritureSite(AEcriture, AElement, FInfoBase, FSite);
    if (AEcriture) return id;
    const QString type = NomNoeudXML();
    FGroupe = groupe != 0 ? NumeroEquivalentXML(type, groupe) : 0;
    // The groups read before this one have their "gref" already: the element that closes a
    // cycle finds it here. A chain met twice without this group is a cycle it only points into,
    // found when that cycle's own last element was read.
    QSet<uint32_t> vus;
    // Example: group 1 refers to 2 and group 2 to 1. Reading 1, the walk reaches 2, whose FGroupe
    // is still 0, and ends; reading 2, it goes to 1, then back to 2, and the error is raised. A
    // group naming itself is caught at the first step. The set of visited groups makes the walk
    // end on a cycle that does not include this one.
    for (uint32_t g = FGroupe; g != 0 && !vus.contains(g);) {
        if (g == FNum)
            LeverAttributInvalide(
                AElement, u"gref"_s,
                u"= %1 : référence circulaire entre groupes de salles"_s.arg(groupe));
        vus.insert(g);
        auto *suivant =
            dynamic_cast<TConteneurGroupeSalle *>(Correspondant()->GetConteneur(type, g));
        g = suivant ? suivant->FGroupe : 0;
    }
    return id;
}

// Unlike a room's, a group's result depends on the content: another occurrence count or site makes
// the groups unequal, while a different name or parent group is only reported.
bool TConteneurGroupeSalle::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurGroupeSalle *>(&AAutre);
    if (!o) return false;
    const QString type = NomNoeudXML();
    ComparerTexteConteneur(*this, type, u"Nom"_s, o->FNom, FNom);
    if (o->FGroupe != 0 && NumeroEquivalentComparaison(type, o->FGroupe) != FGroupe)
        Correspondant()->AjouterErreur(type, FNum, u"groupe"_s);
    if (o->FNbOcc != FNbOcc) Correspondant()->AjouterErreur(type, FNum, u"occurence"_s);
    if (o->FSite != FSite) Correspondant()->AjouterErreur(type, FNum, u"site"_s);
    return o->FNbOcc == FNbOcc && o->FSite == FSite;
}

void TConteneurGroupeSalleTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypeSalle s = b.XiSalle->GetExistant(ANumero);
    FGroupe = 0;
    FNom = s.Nom;
    // FNbOcc is unsigned, so a negative count is brought to 0 instead of wrapping to a huge
    // number.
    FNbOcc = uint32_t(std::max(0, s.NombreDOccurences));
    const uint32_t g = GroupeDeSalleDansBase(b, ANumero);
    if (g != 0) FGroupe = NumeroEquivalentBase(NomNoeudXML(), g, 0);
    FSite = SiteDocumentDeSalle(b, ANumero);
    // The returned numbers are dropped: the calls are made for their effect on the correspondence.
    for (const uint32_t r : b.XiRelationSalles->RelationsDuGroupe(ANumero))
        NumeroEquivalentBase(TConteneurSalle::NomNoeudXML(),
                             b.XiRelationSalles->GetExistant(r).NumeroSalle, 0);
}

uint32_t TConteneurGroupeSalleTav::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    FRes = 0;
    FResRel = 0;
    const uint32_t g = FGroupe != 0 ? NumeroEcritDansBase(NomNoeudXML(), FGroupe, 0) : 0;
    // The count is capped at INT32_MAX before the conversion, since a larger "nbocc" would not fit
    // the signed parameter.
    FRes = CreerSalleDansGroupe(b, APrefixe + FNom, int32_t(std::min<uint32_t>(FNbOcc, INT32_MAX)),
                                g, SiteDansBase(FInfoBase, FSite), FSite >= 0, FResRel);
    return FRes;
}

void TConteneurGroupeSalleTav::SupprimerRelationsBase(TBaseXi &ABase) {
    TConteneurGroupeSalle::SupprimerRelationsBase(ABase);
    SupprimerLienEcrit(ABase, FResRel);
}

void TConteneurGroupeSalleTav::SupprimerBase(TBaseXi &ABase) { SupprimerSalleEcrite(ABase, FRes); }

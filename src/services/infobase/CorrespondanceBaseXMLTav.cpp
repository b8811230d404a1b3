/*
 * Turns a set of option bits into the resource types and links that a .tav document carries, and
 * builds bases from such documents. The options select the container generators and the
 * cross-resource links, which the correspondence's constructor hands to its base class; reading,
 * writing and comparing then run there. The generator class offers fixed option sets for normal
 * reading, normal writing and anonymous export. It also keeps the last base it created, so that
 * closing can give it back to the factory that is passed in and must outlive its use here.
 */
#include "services/infobase/CorrespondanceBaseXMLTav.h"

#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurCours.h"
#include "services/infobase/ConteneurDiagnostic.h"
#include "services/infobase/ConteneurDispo.h"
#include "services/infobase/ConteneurGroupe.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/ConteneurPartieDivision.h"
#include "services/infobase/ConteneurProf.h"
#include "services/infobase/ConteneurSalle.h"
#include "services/infobase/ContraintesMatieres.h"
#include "services/infobase/ContraitesPlacements.h"
#include "services/infobase/FabriqueBaseInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include "calc/analyse/SelectionDomaine.h"
#include "calc/pilotage/VuzCachesCalcul.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/types/OutilDuree.h"

using namespace Qt::StringLiterals;

namespace {

// The generator lives on the heap and the vector holds only its pointer, so the returned reference
// stays valid when later types make the vector grow. It dies with the vector's element.
template <class C> TGenerateurConteneur &Type(TGenerateursConteneurs &AGenerateurs) {
    AGenerateurs.push_back(std::make_unique<TGenerateurConteneur>(ClasseConteneur<C>()));
    return *AGenerateurs.back();
}

TGenerateursConteneurs GenerateursTav(TypeOptionsCorrespondanceTav AOptions) {
    // Every bit asked for must be present: InfoClasses | InfoGroupes is refused when only one of
    // the two is set.
    const auto avec = [&](TypeOptionsCorrespondanceTav ABits) {
        return (AOptions & ABits) == ABits;
    };
    const auto dispos = [&](TGenerateurConteneur &AGenerateur) {
        if (avec(InfoDisponibilite))
            AGenerateur.AjouteConteneur(ClasseConteneur<TConteneurDispoTav>());
    };
    TGenerateursConteneurs g;
    if (avec(InfoProfesseurs)) {
        TGenerateurConteneur &profs = Type<TConteneurProfTav>(g);
        if (avec(InfoInfoProf)) profs.AjouteConteneur(ClasseConteneur<TConteneurInfoProf>());
        dispos(profs);
        if (avec(InfoAnonymiser)) profs.AjouterParametre(u"ROT13"_s, QString());
    }
    if (avec(InfoClasses)) dispos(Type<TConteneurClasseTav>(g));
    if (avec(InfoClasses | InfoGroupes)) {
        Type<TConteneurPartieDivision>(g);
        Type<TConteneurPartitionTav>(g);
        Type<TConteneurGroupe>(g);
    }
    // Room groups depend on rooms: InfoGroupeSalle without InfoSalles adds nothing.
    if (avec(InfoSalles)) {
        dispos(Type<TConteneurSalleTav>(g));
        if (avec(InfoGroupeSalle)) dispos(Type<TConteneurGroupeSalleTav>(g));
    }
    // Courses, subjects and disciplines do not depend on an option, so even an empty option set
    // yields these three types.
    TGenerateurConteneur &cours = Type<TConteneurCoursTav>(g);
    if (avec(InfoDiagnostiques))
        cours.AjouteConteneur(ClasseConteneur<InfoBase::TConteneurDiagnosticTav>());
    dispos(cours);
    Type<TConteneurMatiereTav>(g);
    Type<TConteneurDiscipline>(g);
    return g;
}

// Unlike avec, one common bit is enough here. When both links are chosen, subject constraints come
// before placements in the list.
TLiensRessources LiensTav(TypeOptionsCorrespondanceTav AOptions) {
    TLiensRessources l;
    if (AOptions & InfoContraintesMatieres)
        l.push_back(std::make_unique<InfoBase::TContraintesMatieres>());
    if (AOptions & InfoPlacements) l.push_back(std::make_unique<TContraitesPlacements>());
    return l;
}

} // namespace

TCorrespondanceBaseXMLTav::TCorrespondanceBaseXMLTav(TypeOptionsCorrespondanceTav AOptions)
    : TCorrespondanceBaseXML(GenerateursTav(AOptions), LiensTav(AOptions)) {}

TGenerateurCorrespondanceTav::TGenerateurCorrespondanceTav(TBaseViVur *ABaseXi,
                                                           IFabriqueBaseInfoBase &AFabrique)
    : TGenerateurCorrespondance(ABaseXi), FFabrique(AFabrique) {}

QString TGenerateurCorrespondanceTav::GetTypeSelection() {
    FType = u"Inconnu"_s;
    FRes.Clear();
    return FType;
}

// The set is emptied by GetTypeSelection before it is returned, so the answer is an empty
// selection.
TypeEnsembleCardinal TGenerateurCorrespondanceTav::GetRessourcesSelection() {
    GetTypeSelection();
    return FRes;
}

// Each call makes a new correspondence, so numbering, maps and errors are not carried from one
// pass to another.
std::unique_ptr<TCorrespondanceBaseXML>
TGenerateurCorrespondanceTav::GenererParOptions(TypeOptionsCorrespondanceTav AOptions) {
    return std::make_unique<TCorrespondanceBaseXMLTav>(AOptions);
}

std::unique_ptr<TCorrespondanceBaseXML> TGenerateurCorrespondanceTav::GenererLectureNormale() {
    return GenererParOptions(OptionsLectureNormale);
}

std::unique_ptr<TCorrespondanceBaseXML> TGenerateurCorrespondanceTav::GenererEcritureNormale() {
    return GenererParOptions(OptionsEcritureNormale);
}

std::unique_ptr<TCorrespondanceBaseXML> TGenerateurCorrespondanceTav::GenererXMLAnonyme() {
    return GenererParOptions(OptionsXMLAnonyme);
}

std::unique_ptr<TInfoBaseXMLTav> TGenerateurCorrespondanceTav::GenererInfoBase() {
    return std::make_unique<TInfoBaseXMLTav>(::Creer<TOutilDuree>());
}

// Abandons only a base made by CreerBaseDepuisDocument; FBaseXi, received by the constructor, is
// left alone. Clearing the pointer makes a second call do nothing, and the answer is true even
// when there was no base to abandon.
bool TGenerateurCorrespondanceTav::FermerBase() {
    if (FBaseCreee) FFabrique.Abandonner(FBaseCreee);
    FBaseCreee = nullptr;
    return true;
}

bool TGenerateurCorrespondanceTav::OuvrirBase(const QString &) { return false; }

// Only the course type is listed, with all the course numbers of FBaseXi; another type, or no
// base, gives an empty set.
TypeEnsembleCardinal TGenerateurCorrespondanceTav::ListeRessources(const QString &AType) {
    if (AType != TConteneurCours::NomNoeudXML() || !FBaseXi) return {};
    const TCardinalDynArray cours = FBaseXi->XiCours->TousLesNumeros();
    return TypeEnsembleCardinal(std::span<const uint32_t>(cours.data(), size_t(cours.size())));
}

QString TGenerateurCorrespondanceTav::GetExt() { return u".tav"_s; }
QString TGenerateurCorrespondanceTav::GetNoeudRacine() { return u"InfoTAV"_s; }
QString TGenerateurCorrespondanceTav::GetFiltre() { return u"Fichier TAV(*.tav)|*.tav"_s; }

TBaseViVur *TGenerateurCorrespondanceTav::CreerBaseDepuisDocument(
    TCorrespondanceBaseXML &ACorrespondance, TInfoBaseXMLTav &AInfos, const QString &ANomFichier) {
    // The leading :: is needed to reach the free function, since the bare name would find this
    // method.
    TBaseViVur *base =
        ::CreerBaseDepuisDocument(ACorrespondance, AInfos, FFabrique, ANomFichier, QString());
    if (!base) return nullptr;
    // Remembered before the preparation below, so FermerBase can still abandon the base if one of
    // those steps throws. A null result returns earlier and leaves the previous FBaseCreee in
    // place.
    FBaseCreee = base;
    // Made ready to calculate as a base read ends: the courses' indicators, the calculation
    // caches, the whole year selected.
    base->RecalculerIndicateursCours();
    OuvrirCalculSurBase(*base);
    TSelectionDomaine::DeBase(*base).Reinitialiser();
    return base;
}

/*
 * Moves subjects and disciplines between the base, the container fields and the XML elements, and
 * reports the texts that differ between two of them. A subject refers to its discipline and to
 * other subjects by container id, so each crossing translates these numbers, with 0 kept for no
 * discipline. In a base, disciplines must be written before the subjects that name them, because a
 * subject's writing asks for its discipline's written number. The XML methods serve both
 * directions, and the translation is done in the reading direction only.
 */
#include "services/infobase/ConteneurMatiere.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"
#include "services/matieres/ServiceDiscipline.h"
#include "services/matieres/ServiceMatiere.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Discipline.h"

#include "data/base/ServicesBase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The colour every created subject gets before its own replaces it: red, green and blue 192.
constexpr TColor CouleurCreation = 12632256;

QString NomMatiereParDefaut(uint32_t AId) { return NomParDefautConteneur(u"Matiere"_s, AId); }

} // namespace

// Takes the largest key of the reading map, starting from the floor: ids 12 and 40 give 65535, ids
// 12 and 70000 give 70000. An empty map gives the floor.
uint32_t BorneIdsDuType(TCorrespondance &ACorrespondance, const QString &AType) {
    const MappingCardinalCardinal ids = ACorrespondance.GetMap(AType, LectureXML);
    uint32_t borne = 65535;
    for (int32_t i = 0; i < ids.Count(); ++i) borne = std::max(borne, ids.KeyOfIndex(i));
    return borne;
}

uint32_t TConteneurMatiere::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom, NomMatiereParDefaut(id), false);
    LectureEcritureString(AEcriture, u"libelle"_s, AElement, FLibelle, QString(), false);
    LectureEcritureCardinal(AEcriture, u"maxheures"_s, AElement, FMaxHeures, 0, false);
    LectureEcritureCardinal(AEcriture, u"maxheuresjour"_s, AElement, FMaxHeuresJour, 0, false);
    // The bound matters only when ranges are read, so the map is not scanned for a writing.
    LectureEcritureEnsemble(AEcriture, u"matiereincomp"_s, AElement, FMatiereIncomp,
                            AEcriture ? 0 : BorneIdsDuType(*FCorrespondant, NomNoeudXML()));
    if (AEcriture) {
        AElement->setAttribute(u"couleur"_s, QString::number(FCouleurMatiere));
    } else {
        // Up to here the set holds the document's ids. With 3 known as container 1 and 900
        // unknown, {3, 900} becomes {1, 0}; several unknown ids end as the single member 0.
        FMatiereIncomp =
            TraduireEnsemble(FCorrespondant->GetMap(NomNoeudXML(), LectureXML), FMatiereIncomp);
        // Unlike the other attributes of a subject, which fall back on a default, the colour has
        // to be present in the document.
        FCouleurMatiere = LireIntegerRequis(AElement, u"couleur"_s);
    }
    LectureEcritureCardinal(AEcriture, u"discipline"_s, AElement, FNumeroDiscipline, 0, false);
    // The attribute was read straight into the field, so the document's id must be replaced by the
    // container id here. On writing, the field already holds a container id and goes out as it is.
    if (!AEcriture && FNumeroDiscipline != 0)
        FNumeroDiscipline =
            NumeroEquivalentXML(TConteneurDiscipline::NomNoeudXML(), FNumeroDiscipline);
    return id;
}

bool TConteneurMatiere::CompareInfo(TConteneur &AAutre) {
    // The cast accepts derived containers, so two TConteneurMatiereTav can be compared here, where
    // an exact type test would refuse them. Text differences become lines and do not change the
    // answer.
    auto *o = dynamic_cast<TConteneurMatiere *>(&AAutre);
    if (!o) return false;
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Libelle"_s, o->FLibelle, FLibelle);
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Nom"_s, o->FNom, FNom);
    return true;
}

void TConteneurMatiereTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    const TypeMatiere m = BaseEcoleConteneur(ABase).XiMatiere->GetExistant(ANumero);
    FNom = m.Code;
    FLibelle = m.Libelle;
    FCouleurMatiere = m.CouleurMatiere;
    // The base's 0 means no discipline and is kept without a lookup.
    FNumeroDiscipline =
        m.NumeroDiscipline != 0
            ? NumeroEquivalentBase(TConteneurDiscipline::NomNoeudXML(), m.NumeroDiscipline, 0)
            : 0;
}

uint32_t TConteneurMatiereTav::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    const TPtr<IServiceMatiere> matieres =
        DonnerService<IServiceMatiere>(BaseEcoleConteneur(ABase));
    FRes = 0;
    uint32_t n = 0;
    // The service takes the label before the code, the reverse of the field order here, and both
    // receive the prefix.
    matieres->Creer(APrefixe + FLibelle, APrefixe + FNom, 0, CouleurCreation, false, false, n);
    FRes = n;
    if (FNumeroDiscipline != 0)
        matieres->ModifierDiscipline(
            FRes, NumeroEcritDansBase(TConteneurDiscipline::NomNoeudXML(), FNumeroDiscipline, 0));
    matieres->ModifierCouleur(FRes, FCouleurMatiere);
    return FRes;
}

void TConteneurDiscipline::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    FNom.clear();
    FLibelle.clear();
    // Number 0 leaves both texts empty, since GetExistant is for a row that exists.
    if (ANumero == 0) return;
    const TypeDiscipline d = BaseEcoleConteneur(ABase).XiDiscipline->GetExistant(ANumero);
    FNom = d.Nom;
    FLibelle = d.Libelle;
}

uint32_t TConteneurDiscipline::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    // Fields other than the two texts keep the default values of the model handed to the service.
    TypeDiscipline d{};
    d.Nom = APrefixe + FNom;
    d.Libelle = APrefixe + FLibelle;
    FRes = 0;
    uint32_t n = 0;
    DonnerService<IServiceDiscipline>(BaseEcoleConteneur(ABase))->CreerSurModele(d, n);
    FRes = n;
    return FRes;
}

uint32_t TConteneurDiscipline::LectureEcritureXML(bool AEcriture,
                                                  const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom, NomMatiereParDefaut(id), false);
    LectureEcritureString(AEcriture, u"libelle"_s, AElement, FLibelle, QString(), false);
    return id;
}

bool TConteneurDiscipline::CompareInfo(TConteneur &AAutre) {
    // The exact type is required, which also makes the static_cast below valid.
    if (typeid(AAutre) != typeid(TConteneurDiscipline)) return false;
    auto &o = static_cast<TConteneurDiscipline &>(AAutre);
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Libelle"_s, o.FLibelle, FLibelle);
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Nom"_s, o.FNom, FNom);
    return true;
}

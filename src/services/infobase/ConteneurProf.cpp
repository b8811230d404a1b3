/*
 * Carries teachers and their working constraints between the base, the containers and the XML
 * elements. TConteneurProf holds the identity and its XML form, TConteneurProfTav adds the base
 * side, and TConteneurInfoProf handles the constraints of a teacher who already exists. The
 * constraints have no number of their own: their base writing receives the teacher's number, so
 * the teacher must be created first. A constraint at its neutral value is not sent to the base,
 * which leaves the new teacher's own setting in place.
 */
#include "services/infobase/ConteneurProf.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurClasse.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/base/BaseViVur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"

#include "data/base/ServicesBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

// The value of the parameter is ignored: naming it is enough to set the flag, and nothing here
// clears it.
void TConteneurProf::SetParametre(const QString &ANom, const QString &) {
    if (ANom == u"ROT13") FRot13 = true;
}

uint32_t TConteneurProf::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    // Writing works on copies, so that only the document receives the changed text: "Martin" goes
    // out as "Znegva" while FNom stays "Martin" for comparisons and base writings.
    QString nom = AEcriture && FRot13 ? Rot13(FNom) : FNom;
    QString prenom = AEcriture && FRot13 ? Rot13(FPrenom) : FPrenom;
    LectureEcritureString(AEcriture, u"nom"_s, AElement, nom, NomParDefautConteneur(u"Prof"_s, id),
                          false);
    LectureEcritureString(AEcriture, u"prenom"_s, AElement, prenom, QString(), false);
    LectureEcritureString(AEcriture, u"code"_s, AElement, FCode, QString(), false);
    LectureEcritureCardinal(AEcriture, u"maxheuresjour"_s, AElement, FMaxHeuresJour, 0, false);
    LectureEcritureCardinal(AEcriture, u"maxheureshedbo"_s, AElement, FMaxHeuresHebdo, 0, false);
    // Also a copy, since a reading fills it with the document's id, which must not reach the field
    // untranslated.
    uint32_t discipline = FNumeroDiscipline;
    LectureEcritureCardinal(AEcriture, u"discipline"_s, AElement, discipline, 0, false);
    // Only a reading copies the locals back. Doing so after a writing with ROT13 would leave the
    // changed names in the container.
    if (!AEcriture) {
        FNom = nom;
        FPrenom = prenom;
        FNumeroDiscipline =
            discipline != 0 ? NumeroEquivalentXML(TConteneurDiscipline::NomNoeudXML(), discipline)
                            : 0;
    }
    return id;
}

bool TConteneurProf::CompareInfo(TConteneur &AAutre) {
    // Derived containers are accepted, so this comparison also serves TConteneurProfTav. It
    // answers true even when the names differ, the differences being reported as lines.
    auto *o = dynamic_cast<TConteneurProf *>(&AAutre);
    if (!o) return false;
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Nom"_s, o->FNom, FNom);
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Prenom"_s, o->FPrenom, FPrenom);
    return true;
}

void TConteneurProfTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypeProfesseur p = b.XiProfesseur->GetExistant(ANumero);
    FNom = p.Nom;
    FPrenom = p.Prenom;
    const TCardinalDynArray disciplines =
        b.XiRelationProfesseurDiscipline->DisciplinesDuProfesseur(ANumero);
    // The container has room for one discipline: the first of the list is kept and the others are
    // not carried. An empty list must be tested before first() and gives 0.
    FNumeroDiscipline =
        disciplines.isEmpty()
            ? 0
            : NumeroEquivalentBase(TConteneurDiscipline::NomNoeudXML(), disciplines.first(), 0);
}

uint32_t TConteneurProfTav::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TPtr<IServiceProfesseur> professeurs = DonnerService<IServiceProfesseur>(b);
    // Cleared before the creation, so that a failure leaves 0 and SupprimerBase then has nothing
    // to remove.
    FRes = 0;
    uint32_t n = 0;
    professeurs->Creer(APrefixe + FNom, APrefixe + FPrenom, n);
    FRes = n;
    // Two zeros are ruled out in turn: no discipline in the container, then a discipline without a
    // number in this base. In both cases the teacher is kept without this substitution.
    if (FNumeroDiscipline != 0) {
        const uint32_t discipline =
            NumeroEcritDansBase(TConteneurDiscipline::NomNoeudXML(), FNumeroDiscipline, 0);
        if (discipline != 0) {
            // The service works on arrays, so the single teacher, the discipline and a default
            // duration are each passed as an array of one.
            const uint32_t prof[] = {FRes};
            const uint32_t disciplines[] = {discipline};
            const TypeDuree apports[] = {TypeDuree{}};
            professeurs->SubstituerDisciplinesParDisciplineNumerosTableau(
                prof, disciplines, apports, false, OOT_AnnulerSiErreur);
        }
    }
    return FRes;
}

void TConteneurProfTav::SupprimerBase(TBaseXi &ABase) {
    // Zero means that nothing was written or that the teacher was already removed, so a second
    // call does nothing.
    if (FRes == 0) return;
    try {
        DonnerService<IServiceProfesseur>(BaseEcoleConteneur(ABase))->Supprimer(FRes);
        // Reached only when the service has removed the teacher. If it throws, FRes keeps the
        // number of the teacher still in the base.
        FRes = 0;
    } catch (const Exception &) {
        // A teacher the service keeps stays written.
    }
}

void TConteneurInfoProf::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    // ANumero is the teacher's number, not that of the constraints: the teacher's row gives the
    // number of its constraints row.
    const TypeContraintesProfesseur k = b.XiContraintesProfesseur->GetExistant(
        b.XiProfesseur->GetExistant(ANumero).NumeroContraintes);
    FTravailEnDemiJournee = k.TravailEnDemiJournee;
    FMaxHeuresParJour = k.MaxHeuresParJour;
    FMaxHeuresMatin = k.MaxHeuresMatin;
    FMaxHeuresApresMidi = k.MaxHeuresApresMidi;
    FMaxMatinsTravailles = k.MaxMatinsTravailles;
    FMaxApresMidisTravailles = k.MaxApresMidisTravailles;
    FJoursLibresGarantis = k.JoursLibresGarantis;
    FDemiJoursLibresGarantis = k.DemiJoursLibresGarantis;
    FJoursEcourtesAuPlusTotGarantis = k.JoursEcourtesAuPlusTotGarantis;
    FNombreHeuresEcourteesAuPlusTot = k.NombreHeuresEcourteesAuPlusTot;
    FJoursEcourtesAuPlusTardGarantis = k.JoursEcourtesAuPlusTardGarantis;
    FNombreHeuresEcourteesAuPlusTard = k.NombreHeuresEcourteesAuPlusTard;
    FJoursConcernesDemiPension =
        JoursDemiPensionDansBase(b, ANumero, TypeGenreRessource::Professeur);
    // The flag records whether the days differ from the base's default. EcritureBase tests it, so
    // default days are not written.
    FSetDemiPension = !JoursDemiPensionParDefaut(FJoursConcernesDemiPension, b);
}

uint32_t TConteneurInfoProf::EcritureBase(TBaseXi &ABase, uint32_t AProfesseur, const QString &) {
    const TPtr<IServiceProfesseur> s = DonnerService<IServiceProfesseur>(BaseEcoleConteneur(ABase));
    const uint32_t t = AProfesseur;
    // For the hour maxima 0 means no limit was given, so sending it is avoided.
    if (FMaxHeuresParJour != 0) s->ModifierMaxHeuresParJour(t, FMaxHeuresParJour);
    if (FMaxHeuresMatin != 0) s->ModifierMaxHeuresMatin(t, FMaxHeuresMatin);
    if (FMaxHeuresApresMidi != 0) s->ModifierMaxHeuresApresMidi(t, FMaxHeuresApresMidi);
    // Here the neutral value is 8, the default also used by LectureEcritureXML, and 0 is a real
    // limit. A value of 5 or 0 is sent, while 8 is not. Testing against 0, as for the hours above,
    // would lose a limit of 0.
    if (FMaxMatinsTravailles < 8) s->ModifierMaxMatinsTravailles(t, FMaxMatinsTravailles);
    if (FMaxApresMidisTravailles < 8)
        s->ModifierMaxApresMidisTravailles(t, FMaxApresMidisTravailles);
    // From here down to the shortened days, 0 is again the neutral value: nothing is guaranteed.
    if (FJoursLibresGarantis != 0) s->ModifierJoursLibresGarantis(t, FJoursLibresGarantis);
    if (FDemiJoursLibresGarantis != 0)
        s->ModifierDemiJoursLibresGarantis(t, FDemiJoursLibresGarantis);
    if (FJoursEcourtesAuPlusTotGarantis != 0)
        s->ModifierJoursEcourtesMatin(t, FJoursEcourtesAuPlusTotGarantis);
    if (FNombreHeuresEcourteesAuPlusTot != 0)
        s->ModifierHeuresEcourteesMatin(t, FNombreHeuresEcourteesAuPlusTot);
    if (FJoursEcourtesAuPlusTardGarantis != 0)
        s->ModifierJoursEcourtesApresMidi(t, FJoursEcourtesAuPlusTardGarantis);
    if (FNombreHeuresEcourteesAuPlusTard != 0)
        s->ModifierHeuresEcourteesApresMidi(t, FNombreHeuresEcourteesAuPlusTard);
    // Only true is sent; false leaves the created teacher's setting as it is.
    if (FTravailEnDemiJournee) s->ModifierTravailEnDemiJournee(t, true);
    if (FSetDemiPension) {
        const uint32_t profs[] = {t};
        s->ModifierJoursConcernesDemiPensionTableau(profs, FJoursConcernesDemiPension,
                                                    OOT_AnnulerSiErreur);
    }
    // No resource is created for the constraints, so there is no number to answer.
    return 0;
}

uint32_t TConteneurInfoProf::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    LectureEcritureBoolean(AEcriture, u"travailendemijournee"_s, AElement, FTravailEnDemiJournee,
                           false, false);
    ContraintesHorairesFils(AEcriture, AElement, FMaxHeuresParJour, FMaxHeuresMatin,
                            FMaxHeuresApresMidi);
    // The condition and the defaults in the rows must agree, 8 for the two maxima and 0 for the
    // two guarantees. With 5 mornings and the rest at their defaults, the condition holds; with 8,
    // 8, 0 and 0 it does not. Changing a default in one place only would lose values or write
    // needless ones.
    ContraintesFils(AEcriture,
                    FMaxMatinsTravailles < 8 || FMaxApresMidisTravailles < 8 ||
                        FJoursLibresGarantis != 0 || FDemiJoursLibresGarantis != 0,
                    u"ContraintesDemisJournees"_s, AElement,
                    {{u"maxmatinstravailles"_s, &FMaxMatinsTravailles, 8},
                     {u"maxapresmidistravailles"_s, &FMaxApresMidisTravailles, 8},
                     {u"jourslibresgarantis"_s, &FJoursLibresGarantis, 0},
                     {u"demijourslibresgarantis"_s, &FDemiJoursLibresGarantis, 0}});
    EcourtesFils(AEcriture, AElement, FJoursEcourtesAuPlusTotGarantis,
                 FNombreHeuresEcourteesAuPlusTot, FJoursEcourtesAuPlusTardGarantis,
                 FNombreHeuresEcourteesAuPlusTard);
    // The flag travels with the days, so that a later base writing knows whether they have to be
    // set.
    LectureEcritureJoursDemiPension(AEcriture, AElement, FInfoBase, FSetDemiPension,
                                    FJoursConcernesDemiPension);
    return 0;
}

bool TConteneurInfoProf::CompareInfo(TConteneur &AAutre) {
    if (typeid(AAutre) != typeid(TConteneurInfoProf)) return false;
    auto &o = static_cast<TConteneurInfoProf &>(AAutre);
    // Differences are filed under the teacher's element name, since they concern that teacher.
    const QString type = TConteneurProf::NomNoeudXML();
    // Takes a pointer to member, so that one call reads the same field on both sides and the name
    // given cannot be paired with two different fields.
    const auto comparer = [&](uint32_t TConteneurInfoProf::*AChamp, const QString &ANom) {
        if (o.*AChamp != this->*AChamp) Correspondant()->AjouterErreur(type, FNum, ANom);
    };
    comparer(&TConteneurInfoProf::FMaxHeuresParJour, u"MaxHeuresParJour"_s);
    comparer(&TConteneurInfoProf::FMaxHeuresMatin, u"MaxHeuresMatin"_s);
    comparer(&TConteneurInfoProf::FMaxHeuresApresMidi, u"MaxHeuresApresMidi"_s);
    comparer(&TConteneurInfoProf::FMaxMatinsTravailles, u"MaxMatinsTravailles"_s);
    comparer(&TConteneurInfoProf::FMaxApresMidisTravailles, u"MaxApresMidisTravailles"_s);
    comparer(&TConteneurInfoProf::FJoursLibresGarantis, u"JoursLibresGarantis"_s);
    comparer(&TConteneurInfoProf::FDemiJoursLibresGarantis, u"DemiJoursLibresGarantis"_s);
    // The early pair is compared only when this container guarantees such days. With 2 here and 0
    // in the other there is a line; with 0 here and 2 in the other there is none. The late pair
    // below works the same way.
    if (FJoursEcourtesAuPlusTotGarantis != 0) {
        comparer(&TConteneurInfoProf::FJoursEcourtesAuPlusTotGarantis,
                 u"JoursEcourtesAuPlusTotGarantis"_s);
        comparer(&TConteneurInfoProf::FNombreHeuresEcourteesAuPlusTot,
                 u"NombreHeuresEcourteesAuPlusTot"_s);
    }
    if (FJoursEcourtesAuPlusTardGarantis != 0) {
        comparer(&TConteneurInfoProf::FJoursEcourtesAuPlusTardGarantis,
                 u"JoursEcourtesAuPlusTardGarantis"_s);
        comparer(&TConteneurInfoProf::FNombreHeuresEcourteesAuPlusTard,
                 u"NombreHeuresEcourteesAuPlusTard"_s);
    }
    return true;
}

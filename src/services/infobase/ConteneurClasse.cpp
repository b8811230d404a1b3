/*
 * Carries classes and partitions between the XML document, the containers and the base. One
 * LectureEcritureXML per container serves both directions, chosen by AEcriture, so an attribute's
 * name and default are stated once for reading and writing. LectureBase fills the same fields from
 * the base records, and EcritureBase recreates the object through its service and leaves the new
 * number in FRes. References to subjects and classes are held as container ids and translated at
 * each passage, so the subjects and the class concerned have to be written to the base before what
 * refers to them.
 */
#include "services/infobase/ConteneurClasse.h"

#include "services/classes/ServicePartition.h"
#include "services/contrats/ServiceClasse.h"
#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ConteneurMatiere.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/infobase/WinInfoAbstraite.h"
#include "services/matieres/ServiceRelationClasseMatiere.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/RelationClasseMatiere.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"

#include "data/base/ServicesBase.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The default is built from the id, so the id has to be read before the name.
QString NomClasseParDefaut(uint32_t AId) { return NomParDefautConteneur(u"Classe"_s, AId); }

// Days of half-board lie in the document's cycle; a document without a cycle allows the
// largest one.
int32_t DernierJourDuCycle(const TInfoBaseXML *AInfoBase) {
    // The cast gives null for a null pointer as well as for a document of another type; both take
    // the fallback.
    const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(AInfoBase);
    const uint32_t jours = infos && infos->FJoursParCycle > 0 ? infos->FJoursParCycle : 434;
    // Positions count from 0: a cycle of 10 days ends at 9, the fallback at 433.
    return int32_t(jours) - 1;
}

} // namespace

// The fields come as pointers because the elements of an initializer_list are const: the pointer
// is what lets a read reach the container's own fields.
void ContraintesFils(bool AEcriture, bool AEcrire, const QString &ANom,
                     const TPtr<IElementXml> &AElement,
                     std::initializer_list<std::tuple<QString, uint32_t *, uint32_t>> AValeurs) {
    TPtr<IElementXml> fils;
    // On a read AEcrire is ignored: the callers work it out from the fields, which still hold
    // their values from before the read.
    NoeudFils(fils, AEcriture, AEcriture && AEcrire, ANom, AElement);
    // Runs whether or not a child was found, so that an absent child still resets the fields to
    // their defaults.
    for (const auto &[nom, valeur, defaut] : AValeurs)
        LectureEcritureCardinal(AEcriture, nom, fils, *valeur, defaut, false);
}

// One maximum is enough to bring the child in: 0, 4 and 0 write it for the morning's 4. The
// condition has no effect on a read, which refills the three fields whatever they held.
void ContraintesHorairesFils(bool AEcriture, const TPtr<IElementXml> &AElement, uint32_t &AParJour,
                             uint32_t &AMatin, uint32_t &AApresMidi) {
    ContraintesFils(AEcriture, AParJour != 0 || AMatin != 0 || AApresMidi != 0,
                    u"ContraintesHoraires"_s, AElement,
                    {{u"maxheuresjour"_s, &AParJour, 0},
                     {u"maxheuresmatin"_s, &AMatin, 0},
                     {u"maxheuresapresmidi"_s, &AApresMidi, 0}});
}

// The days alone decide. With 0 days and 2 hours no child is written, and the hours read back as
// 0.
void EcourtesFils(bool AEcriture, const TPtr<IElementXml> &AElement, uint32_t &AJoursTot,
                  uint32_t &AHeuresTot, uint32_t &AJoursTard, uint32_t &AHeuresTard) {
    ContraintesFils(
        AEcriture, AJoursTot != 0, u"EcourtesAuPlusTot"_s, AElement,
        {{u"joursecourtes"_s, &AJoursTot, 0}, {u"nbrheuresecourtees"_s, &AHeuresTot, 0}});
    ContraintesFils(
        AEcriture, AJoursTard != 0, u"EcourtesAuPlusTard"_s, AElement,
        {{u"joursecourtes"_s, &AJoursTard, 0}, {u"nbrheuresecourtees"_s, &AHeuresTard, 0}});
}

// The flag, not the list, tells whether the resource has days of its own: a set flag with an empty
// list still writes the attribute, and a missing attribute clears both flag and list.
void LectureEcritureJoursDemiPension(bool AEcriture, const TPtr<IElementXml> &AElement,
                                     const TInfoBaseXML *AInfoBase, bool &ASetDemiPension,
                                     QList<int32_t> &AJours) {
    const QString jours = u"joursdemipension"_s;
    if (AEcriture) {
        if (ASetDemiPension) AElement->setAttribute(jours, ListeIntegerVersTexte(AJours));
        return;
    }
    ASetDemiPension = AElement->hasAttribute(jours);
    // Emptied before the early return, so that a container read again keeps no day of the previous
    // reading.
    AJours.clear();
    if (!ASetDemiPension) return;
    try {
        AJours =
            TexteVersListeInteger(AElement->getAttribute(jours), 0, DernierJourDuCycle(AInfoBase));
    } catch (const ETexteEnsembleHorsLimites &e) {
        // The conversion only knows the text and its limits; the error is raised again with the
        // element and the attribute to which it belongs.
        LeverAttributInvalide(AElement, jours, e.Message());
    }
}

QList<int32_t> JoursDemiPensionDansBase(TBaseViVur &ABase, uint32_t ANumero,
                                        TypeGenreRessource AGenre) {
    QList<int32_t> r;
    for (const uint32_t l :
         ABase.XiRelationRessourceJourDemiPension->RelationsDeRessource(ANumero, AGenre)) {
        const int32_t j = ABase.XiRelationRessourceJourDemiPension->IndiceJourDeRelation(l);
        // A negative index means that the relation's day has no position in the cycle, so it is
        // left out.
        if (j >= 0) r.append(j);
    }
    // The relations come in no promised order of days; sorting gives the same list, and so the
    // same text in the document, for the same set of days.
    std::sort(r.begin(), r.end());
    return r;
}

uint32_t TConteneurClasse::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    // A copy: FNum is left as it is, and the id read goes back to the caller as the result.
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom, NomClasseParDefaut(id), false);
    LectureEcritureString(AEcriture, u"code"_s, AElement, FCode, QString(), false);
    // A position among the document's calendars, not an id, hence no translation on reading.
    LectureEcritureCardinal(AEcriture, u"calendrier"_s, AElement, FNumeroCalendrier, 0, false);
    // The attribute name occurs twice in a class: here on the element itself, for FMaxHeuresJour,
    // and in the child "ContraintesHoraires", for FMaxHeuresParJour. Only the second is exchanged
    // with the base.
    LectureEcritureCardinal(AEcriture, u"maxheuresjour"_s, AElement, FMaxHeuresJour, 0, false);
    LectureEcritureCardinal(AEcriture, u"maxheureshedbo"_s, AElement, FMaxHeuresHebdo, 0, false);
    LectureEcritureCardinal(AEcriture, u"effectif"_s, AElement, FEffectif, 0, false);
    return id;
}

// False means only that the other container is of another type. Differences are passed to
// ComparerTexteConteneur, the other's value first, and the result stays true.
bool TConteneurClasse::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurClasse *>(&AAutre);
    if (!o) return false;
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Nom"_s, o->FNom, FNom);
    ComparerTexteConteneur(*this, NomNoeudXML(), u"NumeroCalendrier"_s,
                           QString::number(o->FNumeroCalendrier),
                           QString::number(FNumeroCalendrier));
    return true;
}

// The generic part comes first and supplies the id. The constraints then go through the two-way
// helpers, while the weights, a list of children, need a branch for each direction.
uint32_t TConteneurClasseTav::LectureEcritureXML(bool AEcriture,
                                                 const TPtr<IElementXml> &AElement) {
    const uint32_t id = TConteneurClasse::LectureEcritureXML(AEcriture, AElement);
    ContraintesHorairesFils(AEcriture, AElement, FMaxHeuresParJour, FMaxHeuresMatin,
                            FMaxHeuresApresMidi);
    // Here 8 is the neutral value and 0 a real maximum. With 6 mornings and 8 afternoons the child
    // is written, because 6 is below 8.
    ContraintesFils(AEcriture, FMaxMatinsTravailles < 8 || FMaxApresMidisTravailles < 8,
                    u"ContraintesDemisJournees"_s, AElement,
                    {{u"maxmatinstravailles"_s, &FMaxMatinsTravailles, 8},
                     {u"maxapresmidistravailles"_s, &FMaxApresMidisTravailles, 8}});
    EcourtesFils(AEcriture, AElement, FJoursEcourtesAuPlusTotGarantis,
                 FNombreHeuresEcourteesAuPlusTot, FJoursEcourtesAuPlusTardGarantis,
                 FNombreHeuresEcourteesAuPlusTard);
    LectureEcritureBoolean(AEcriture, u"travailendemijournee"_s, AElement, FTravailEnDemiJournee,
                           false, false);
    LectureEcritureJoursDemiPension(AEcriture, AElement, FInfoBase, FSetDemiPension,
                                    FJoursConcernesDemiPension);
    if (AEcriture) {
        // Matiere already holds a container id, which is what the document carries, so it is
        // written as it stands; only the reading translates.
        for (const TypePoidsMatiere &p : FPoids) {
            TPtr<IElementXml> e;
            NoeudFils(e, true, true, u"PoidsMatiere"_s, AElement);
            e->setAttribute(u"matiere"_s, QString::number(p.Matiere));
            e->setAttribute(u"poids"_s, QString::number(p.Poids));
        }
        return id;
    }
    // A new reading replaces the weights instead of adding to them.
    FPoids.clear();
    for (const TPtr<IElementXml> &e : ElementsFils(AElement)) {
        // The constraint children read above are in the same list and are passed over here.
        if (e->nodeName() != u"PoidsMatiere") continue;
        TypePoidsMatiere p;
        // Both attributes are required, where the constraints fall back on a default: a weight
        // without its subject or its value has no meaning.
        p.Poids = LireIntegerRequis(e, u"poids"_s);
        p.Matiere = NumeroEquivalentXML(TConteneurMatiere::NomNoeudXML(),
                                        LireCardinalRequis(e, u"matiere"_s));
        FPoids.append(p);
    }
    return id;
}

// Joins three sources: the class record, the constraints record it points to, and the relations
// for half-board days and weights. The code and the generic hour maxima have no source here and
// keep their values.
void TConteneurClasseTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypeClasse c = b.XiClasse->GetExistant(ANumero);
    FNom = c.Nom;
    FEffectif = c.Effectif;
    // The base number becomes a position among the calendars, the form in which the document
    // stores it.
    FNumeroCalendrier = PositionCalendrierDansBase(b, c.NumeroCalendrierPreferentiel);
    const TypeContraintesClasse k = b.XiContraintesClasse->GetExistant(c.NumeroContraintes);
    FMaxHeuresParJour = k.MaxHeuresParJour;
    FMaxHeuresMatin = k.MaxHeuresMatin;
    FMaxHeuresApresMidi = k.MaxHeuresApresMidi;
    FMaxMatinsTravailles = k.MaxMatinsTravailles;
    FMaxApresMidisTravailles = k.MaxApresMidisTravailles;
    FJoursEcourtesAuPlusTotGarantis = k.JoursEcourtesAuPlusTotGarantis;
    FNombreHeuresEcourteesAuPlusTot = k.NombreHeuresEcourteesAuPlusTot;
    FJoursEcourtesAuPlusTardGarantis = k.JoursEcourtesAuPlusTardGarantis;
    FNombreHeuresEcourteesAuPlusTard = k.NombreHeuresEcourteesAuPlusTard;
    FTravailEnDemiJournee = k.TravailEnDemiJournee;

    FJoursConcernesDemiPension = JoursDemiPensionDansBase(b, ANumero, TypeGenreRessource::Classe);
    // Days equal to the base's own do not count as the class's: the list stays filled but the flag
    // is false, so neither the document nor a new class receives them.
    FSetDemiPension = !JoursDemiPensionParDefaut(FJoursConcernesDemiPension, b);

    FPoids.clear();
    for (const uint32_t r : b.XiRelationClasseMatiere->RelationsDeClasse(ANumero)) {
        const TypeRelationClasseMatiere rel = b.XiRelationClasseMatiere->GetExistant(r);
        FPoids.append(TypePoidsMatiere{
            NumeroEquivalentBase(TConteneurMatiere::NomNoeudXML(), rel.NumeroMatiere, 0),
            rel.Poids});
    }
}

// Creates the class first, since each later call needs its number, then asks for the constraints
// that differ from their neutral value, and ends with the weights. Returns 0 when the service gave
// no number.
uint32_t TConteneurClasseTav::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TPtr<IServiceClasse> classes = DonnerService<IServiceClasse>(b);
    // Reset first, and filled only once Creer has returned: if the service raises, no number from
    // an earlier writing remains.
    FRes = 0;
    uint32_t n = 0;
    classes->Creer(APrefixe + FNom, false, false, 0, n);
    FRes = n;
    if (FRes == 0) return 0;
    if (FNumeroCalendrier != 0) {
        const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(FInfoBase);
        // The position is turned back into a calendar number of the base. When none is found the
        // class keeps the calendar it was created with.
        const uint32_t calendrier = infos ? infos->GetNumeroCalendrier(FNumeroCalendrier) : 0;
        if (calendrier != 0) classes->ModifierCalendrierPreferentiel(FRes, calendrier);
    }
    // The single-class operations: they raise the service's refusal where the array forms
    // would only report it.
    if (FEffectif != 0) classes->ModifierEffectif(FRes, FEffectif);
    // Sent without a test: a boolean has no value left over to mean "not asked for".
    classes->ModifierTravailEnDemiJournee(FRes, FTravailEnDemiJournee);
    if (FMaxHeuresParJour != 0) classes->ModifierMaxHeuresParJour(FRes, FMaxHeuresParJour);
    if (FMaxHeuresMatin != 0) classes->ModifierMaxHeuresMatin(FRes, FMaxHeuresMatin);
    if (FMaxHeuresApresMidi != 0) classes->ModifierMaxHeuresApresMidi(FRes, FMaxHeuresApresMidi);
    // The test is against 8, not 0, so a maximum of 0 does reach the service.
    if (FMaxMatinsTravailles < 8) classes->ModifierMaxMatinsTravailles(FRes, FMaxMatinsTravailles);
    if (FMaxApresMidisTravailles < 8)
        classes->ModifierMaxApresMidisTravailles(FRes, FMaxApresMidisTravailles);
    // In the service's terms the "plus tot" pair belongs to the morning and the "plus tard" pair
    // to the afternoon.
    if (FJoursEcourtesAuPlusTotGarantis != 0)
        classes->ModifierJoursEcourtesMatin(FRes, FJoursEcourtesAuPlusTotGarantis);
    if (FNombreHeuresEcourteesAuPlusTot != 0)
        classes->ModifierHeuresEcourteesMatin(FRes, FNombreHeuresEcourteesAuPlusTot);
    if (FJoursEcourtesAuPlusTardGarantis != 0)
        classes->ModifierJoursEcourtesApresMidi(FRes, FJoursEcourtesAuPlusTardGarantis);
    if (FNombreHeuresEcourteesAuPlusTard != 0)
        classes->ModifierHeuresEcourteesApresMidi(FRes, FNombreHeuresEcourteesAuPlusTard);
    // The flag decides here too: an empty list is sent when the class has its own setting.
    if (FSetDemiPension)
        classes->ModifierJoursConcernesDemiPension(FRes, FJoursConcernesDemiPension);
    const TPtr<IServiceRelationClasseMatiere> relations =
        DonnerService<IServiceRelationClasseMatiere>(b);
    for (const TypePoidsMatiere &p : FPoids) {
        // Starting from the default record gives the fields not set here a valid value.
        TypeRelationClasseMatiere r = b.XiRelationClasseMatiere->Defaut();
        r.NumeroClasse = FRes;
        r.NumeroMatiere = NumeroEcritDansBase(TConteneurMatiere::NomNoeudXML(), p.Matiere, 0);
        r.Poids = p.Poids;
        // The service wants somewhere to put the new relation's number; nothing here uses it
        // afterwards.
        uint32_t cree = 0;
        relations->CreerSurModele(r, cree);
    }
    return FRes;
}

// The class number passes through a local: on reading it holds the document's id until the
// translation, so FNumeroClasse only receives a container id.
uint32_t TConteneurPartition::LectureEcritureXML(bool AEcriture,
                                                 const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom, NomClasseParDefaut(id), false);
    uint32_t classe = FNumeroClasse;
    LectureEcritureCardinal(AEcriture, u"classe"_s, AElement, classe, 0, true);
    if (!AEcriture) FNumeroClasse = NumeroEquivalentXML(TConteneurClasse::NomNoeudXML(), classe);
    return id;
}

bool TConteneurPartition::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurPartition *>(&AAutre);
    if (!o) return false;
    ComparerTexteConteneur(*this, NomNoeudXML(), u"Nom"_s, o->FNom, FNom);
    // Each side numbers its containers for itself, so the other's class id is translated before
    // the two are compared.
    if (NumeroEquivalentComparaison(TConteneurClasse::NomNoeudXML(), o->FNumeroClasse) !=
        FNumeroClasse)
        ComparerTexteConteneur(*this, NomNoeudXML(), u"NumeroClasse"_s,
                               QString::number(o->FNumeroClasse), QString::number(FNumeroClasse));
    return true;
}

void TConteneurPartitionTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    const TypePartition p = BaseEcoleConteneur(ABase).XiPartition->GetExistant(ANumero);
    FNom = p.Nom;
    FNumeroClasse = NumeroEquivalentBase(TConteneurClasse::NomNoeudXML(), p.NumeroClasse, 0);
}

// The class must already be in the base, since its new number is given to the service as the
// partition's class. FRes takes the number only after the call has returned, and stays 0 if it
// raises.
uint32_t TConteneurPartitionTav::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    FRes = 0;
    uint32_t n = 0;
    DonnerService<IServicePartition>(BaseEcoleConteneur(ABase))
        ->Creer(APrefixe + FNom,
                NumeroEcritDansBase(TConteneurClasse::NomNoeudXML(), FNumeroClasse, 0), GAPAucun,
                false, n);
    FRes = n;
    return FRes;
}

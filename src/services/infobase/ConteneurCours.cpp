/*
 * Carries courses between the XML document, the containers and the base. The resources of a course
 * sit in FTabRess, filled by LectureXML or by LectureBase, with a mark on the main one, which is
 * written first and with which a simple course is created. EcritureBase creates the course through
 * the course service, as a child, an empty father or a simple course, then completes it step by
 * step. FRes keeps the resulting number for EcritureRelationsBase and SupprimerBase, which have to
 * come after it. Refusals by the service during the writing are turned into exceptions.
 */
#include "services/infobase/ConteneurCours.h"

#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/ErreursInfoBase.h"
#include "services/infobase/InfoBaseXMLTav.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/xml/XMLUtils.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

// A course without resource has two wordings: the line is known while the element is being read,
// but only the container's number is left when the base is written.
TAV_RESSOURCE(ConteneurCours, RS_SansRessource, "élément Cours ligne %d : Cours sans ressource")
TAV_RESSOURCE(ConteneurCours, RS_SansRessourceId, "Cours %d : Cours sans ressource")
TAV_RESSOURCE(ConteneurCours, RS_PetitFils,
              "élément Cours ligne %d : un cours fils ne peut avoir de cours fils")
TAV_RESSOURCE(ConteneurCours, RS_ChoixSemaine, "un choix de semaine (S1, S2 ou rien)")
TAV_RESSOURCE(ConteneurCours, RS_Refus, "Cours %d : le service des cours refuse %s")
TAV_RESSOURCE(ConteneurCours, RS_RessourceManquante, "Ressource manquante")

namespace {

// The index of a word is the value of TypePlacementAbs, so the order must follow that enumeration.
const std::array<QString, 3> TextesPlacement = {u"nonplace"_s, u"place"_s, u"ver"_s};
// Same rule, with the values of TypeVariabiliteAbs.
const std::array<QString, 5> TextesVariabilite = {u"fixe"_s, u"variable"_s, u"mobile"_s,
                                                  u"cumulable"_s, u"fixmobile"_s};

// An unknown word gives 0, the same as the first entry, and case counts: among the placements
// "ver" gives 2 and "Ver" gives 0.
template <size_t N> size_t IndiceTexte(const std::array<QString, N> &ATextes, const QString &T) {
    for (size_t i = 0; i < N; ++i)
        if (ATextes[i] == T) return i;
    return 0;
}

// Empty is accepted and stands for both weeks. The reading checks this first, because
// TexteVersChoixSemaine would take any other word for both weeks without complaint.
bool EstChoixSemaine(const QString &ATexte) {
    return ATexte.isEmpty() || ATexte == u"S1" || ATexte == u"S2";
}

// Only a set of exactly one week has a word. Both weeks give an empty text, and so does an empty
// set, which therefore reads back as both.
QString ChoixSemaineVersTexte(TypeChoixSemaine AChoix) {
    if (AChoix == TypeChoixSemaine{S1}) return u"S1"_s;
    if (AChoix == TypeChoixSemaine{S2}) return u"S2"_s;
    return QString();
}

TypeChoixSemaine TexteVersChoixSemaine(const QString &ATexte) {
    if (ATexte == u"S1") return TypeChoixSemaine{S1};
    if (ATexte == u"S2") return TypeChoixSemaine{S2};
    return TypeChoixSemaine{S1, S2};
}

// FPeriode stays a text in the container and is converted here each time the service or the year's
// parameters need the value.
TypeGenrePeriode GenrePeriode(const QString &ATexte) {
    return TypeGenrePeriode(TexteVersPeriode(ATexte));
}

// The service answers refusals; the writing must not go on over one.
[[noreturn]] void LeverRefus(uint32_t ACours, const QString &AOperation) {
    // ACours is the container's number, as the callers pass FNum: the message names the course of
    // the document, not the one in the base.
    LeverDocumentInvalide(Format(ChargerChaineRessourceTraduite(ConteneurCours_RS_Refus),
                                 int64_t(ACours), AOperation));
}
// The OK code is taken out before the test, so an empty set and a set holding only OK both pass.
void VerifierRefus(const TypeRefus &ARefus, uint32_t ACours, const QString &AOperation) {
    if (!(ARefus - TypeRefus{CODE_REFUS_OK}).EstVide()) LeverRefus(ACours, AOperation);
}
// An entry counts as a refusal only if it has a code other than OK and at least one index. The
// first such entry raises, with its code added to the operation's name.
void VerifierRefus(const TypeRefusMultiple &ARefus, uint32_t ACours, const QString &AOperation) {
    for (const TypeRefusIndices &r : ARefus)
        if (r.CodeRefus != CODE_REFUS_OK && !r.IndicesRefuses.isEmpty())
            LeverRefus(ACours, AOperation + u" ("_s + QString::number(int(r.CodeRefus)) + u')');
}

} // namespace

// A word outside the table becomes the first value instead of an error.
TypePlacementAbs TexteVersPlacement(const QString &ATexte) {
    return TypePlacementAbs(IndiceTexte(TextesPlacement, ATexte));
}
QString PlacementVersTexte(TypePlacementAbs APlacement) {
    // A value beyond the table is written as its first word, which keeps the index within bounds.
    return TextesPlacement[size_t(APlacement) < TextesPlacement.size() ? APlacement : 0];
}
// Unknown words fall back on the first value, as for the placement.
TypeVariabiliteAbs TexteVersVariabilite(const QString &ATexte) {
    return TypeVariabiliteAbs(IndiceTexte(TextesVariabilite, ATexte));
}
QString VariabiliteVersTexte(TypeVariabiliteAbs AVariabilite) {
    return TextesVariabilite[size_t(AVariabilite) < TextesVariabilite.size() ? AVariabilite : 0];
}

// --- TConteneurCours ---

TConteneurCours::TConteneurCours(uint32_t ANum, TCorrespondance *ACorrespondant)
    : TConteneur(ANum, ACorrespondant) {}

// Decides which children LectureXML takes as resources; others, child courses among them, are
// passed over. The names must match exactly, case included.
bool TConteneurCours::IsGenreRessource(const QString &ANom) {
    static const QStringList genres = {u"Professeur"_s, u"Salle"_s,  u"GroupeSalle"_s,
                                       u"Classe"_s,     u"Groupe"_s, u"PartieDivision"_s,
                                       u"TD"_s,         u"Option"_s};
    return genres.contains(ANom);
}

// Appends, and marks the first resource held over the full domain as the main one; later ones do
// not move the mark. The order of the calls therefore chooses the main resource, and whoever
// empties FTabRess must clear the mark with it.
void TConteneurCours::AjouterRessource(const QString &AGenre, uint32_t ANumero,
                                       TypeDomaine ADomaine, uint32_t AAlternance,
                                       uint32_t APonderation, uint32_t AMatiere,
                                       uint32_t ANumeroBase, uint32_t ANumeroRelation) {
    FTabRess.append(TypeRessourceCours{ANumero, AGenre, ADomaine, AAlternance, APonderation,
                                       AMatiere, ANumeroBase, ANumeroRelation});
    if (!FHasPremierElement && ADomaine == DomainePlein) {
        FHasPremierElement = true;
        FPremierElement = FTabRess.size() - 1;
    }
}

// Turns a rank counted from 1 into an index, the main resource first and the others in their own
// order. With four resources and the main one at index 2, ranks 1, 2, 3, 4 give indices 2, 0, 1,
// 3. Without a main resource the rank less one is the index.
qsizetype TConteneurCours::IndiceRessourceOrdonnee(qsizetype ARang) const {
    if (!FHasPremierElement) return ARang - 1;
    if (ARang == 1) return FPremierElement;
    if (ARang <= FPremierElement + 1) return ARang - 2;
    return ARang - 1;
}

// The order of the attributes matters, since several defaults are fields handled just before: the
// domain for "domainecours", the weighting for "ponderation2", the course's domain for
// "nombresemaines".
uint32_t TConteneurCours::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    // Holds the document's id on a read, so that FMatiere receives only the translated one.
    uint32_t matiere = AEcriture ? FMatiere : 0;
    LectureEcritureCardinal(AEcriture, u"matiere"_s, AElement, matiere, 0, true);
    if (!AEcriture) FMatiere = NumeroEquivalentXML(u"Matiere"_s, matiere);
    LectureEcritureCardinal(AEcriture, u"duree"_s, AElement, FDuree, 0, true);
    LectureEcritureDomaine(AEcriture, u"domaine"_s, AElement, FDomaine, DomainePlein, false);
    LectureEcritureDomaine(AEcriture, u"domainecours"_s, AElement, FDomaineCours, FDomaine, false);
    LectureEcritureCardinal(AEcriture, u"calendrier"_s, AElement, FNumeroCalendrier, 0, false);
    // The enumerations travel as words through locals: filled from the fields for a writing,
    // turned back into values below for a reading.
    QString placement = PlacementVersTexte(FTypePlacement);
    LectureEcritureString(AEcriture, u"placement"_s, AElement, placement,
                          PlacementVersTexte(Abs_NonPlace), false);
    QString variabilite = VariabiliteVersTexte(FTypeVariabilite);
    LectureEcritureString(AEcriture, u"variabilite"_s, AElement, variabilite,
                          VariabiliteVersTexte(Abs_Fixe), false);
    if (!AEcriture) {
        FTypePlacement = TexteVersPlacement(placement);
        FTypeVariabilite = TexteVersVariabilite(variabilite);
    }
    // FPlace is signed, hence the Integer form among the Cardinals.
    LectureEcritureInteger(AEcriture, u"place"_s, AElement, FPlace, 0, false);
    LectureEcritureCardinal(AEcriture, u"ponderation"_s, AElement, FPonderation, 0, false);
    // Weightings, sites, typologies and alternances are no container types: a value read
    // translates to 0.
    const auto traduit = [&](const QString &AType, uint32_t &AValeur) {
        if (!AEcriture && AValeur != 0) AValeur = NumeroEquivalentXML(AType, AValeur);
    };
    LectureEcritureCardinal(AEcriture, u"ponderation2"_s, AElement, FPonderationT2, FPonderation,
                            false);
    traduit(u"Ponderation"_s, FPonderationT2);
    LectureEcritureCardinal(AEcriture, u"site"_s, AElement, FSite, 0, false);
    traduit(u"Site"_s, FSite);
    LectureEcritureCardinal(AEcriture, u"effectif"_s, AElement, FEffectif, 0, false);
    LectureEcritureString(AEcriture, u"memo"_s, AElement, FMemo, QString(), false);
    LectureEcritureCardinal(AEcriture, u"typologie"_s, AElement, FNumeroTypologie, 0, false);
    traduit(u"Typologie"_s, FNumeroTypologie);
    LectureEcritureBoolean(AEcriture, u"volatile"_s, AElement, FCoursVolatile, false, false);
    LectureEcritureBoolean(AEcriture, u"avecinterclasse"_s, AElement, FAvecInterClasse, false,
                           false);
    // Without the attribute the course counts as many weeks as its domain has cycles: 12 cycles
    // give 12.
    LectureEcritureCardinal(AEcriture, u"nombresemaines"_s, AElement, FNombreSemaines,
                            uint32_t(FDomaineCours.NombreCycles()), false);
    uint32_t alternance = FAlternance;
    LectureEcritureCardinal(AEcriture, u"alternance"_s, AElement, alternance, 0, false);
    if (!AEcriture && alternance != 0)
        FAlternance = NumeroEquivalentXML(u"Alternance"_s, alternance);
    // The week attributes and the resources are handled separately for each direction, because the
    // resources are a list of children and the reading has checks of its own.
    if (AEcriture)
        EcritureXML(AElement);
    else
        LectureXML(AElement);
    return id;
}

void TConteneurCours::EcritureXML(const TPtr<IElementXml> &AElement) {
    if (!AElement) return;
    // "AB" is what the reading assumes when the attribute is missing, so it is not written. An
    // empty period is not written either and comes back as "AB".
    if (!FPeriode.isEmpty() && FPeriode != u"AB") AElement->setAttribute(u"semaines"_s, FPeriode);
    if (!FChoixSemaine.isEmpty()) AElement->setAttribute(u"choixsemaines"_s, FChoixSemaine);
    TPtr<IDocumentXml> doc = AElement->ownerDocument();
    // Goes by rank, not index: the main resource is written first, so the next reading meets it
    // first and marks the same one.
    for (qsizetype rang = 1; rang <= FTabRess.size(); ++rang) {
        const TypeRessourceCours &r = FTabRess[IndiceRessourceOrdonnee(rang)];
        TPtr<IElementXml> e = doc->createElement(r.Genre);
        AElement->appendChild(e);
        e->setAttribute(u"ref"_s, QString::number(r.Numero));
        // The two-way routines take their values by reference, and r is const: they work on
        // copies, here and for the three numbers below.
        TypeDomaine domaine = r.Domaine;
        LectureEcritureDomaine(true, u"domaine"_s, e, domaine, DomainePlein, false);
        uint32_t alternance = r.Alternance, ponderation = r.Ponderation, matiere = r.Matiere;
        LectureEcritureCardinal(true, u"alternance"_s, e, alternance, 0, false);
        LectureEcritureCardinal(true, u"ponderation"_s, e, ponderation, 0, false);
        LectureEcritureCardinal(true, u"matiere"_s, e, matiere, 0, false);
    }
}

// Rebuilds the resources from the children, then checks that the course has a shape EcritureBase
// can create. Resource ids are translated by genre, the child's element name being the container
// type.
void TConteneurCours::LectureXML(const TPtr<IElementXml> &AElement) {
    LectureEcritureString(false, u"semaines"_s, AElement, FPeriode, u"AB"_s, false);
    LectureEcritureString(false, u"choixsemaines"_s, AElement, FChoixSemaine, QString(), false);
    // Refused here, because the conversion made at writing time would silently read a wrong word
    // as both weeks.
    if (!EstChoixSemaine(FChoixSemaine))
        LeverAttributInvalide(
            AElement, u"choixsemaines"_s,
            DetailValeurNonConvertie(
                FChoixSemaine, ChargerChaineRessourceTraduite(ConteneurCours_RS_ChoixSemaine)));
    // The table and its mark are cleared together: an index left from an earlier reading would
    // point into the wrong list.
    FTabRess.clear();
    FHasPremierElement = false;
    FPremierElement = 0;
    // The children listed and their names read once: each listing wraps every child anew.
    const QList<TPtr<IElementXml>> enfants = ElementsFils(AElement);
    // Known only once the whole list has been walked, since child courses may stand before or
    // after the resources; the checks wait for the end of the loop.
    bool pere = false;
    for (const TPtr<IElementXml> &e : enfants) {
        const QString g = e->nodeName();
        pere = pere || g == u"Cours";
        if (!IsGenreRessource(g)) continue;
        const uint32_t numero = NumeroEquivalentXML(g, LireCardinalRequis(e, u"ref"_s));
        TypeDomaine domaine;
        LectureEcritureDomaine(false, u"domaine"_s, e, domaine, DomainePlein, false);
        uint32_t matiere = 0, alternance = 0, ponderation = 0;
        // Translated only when the call answers true, so that 0 keeps its meaning of no subject of
        // its own; the alternance below follows the same rule.
        if (LectureEcritureCardinal(false, u"matiere"_s, e, matiere, 0, false))
            matiere = NumeroEquivalentXML(u"Matiere"_s, matiere);
        if (LectureEcritureCardinal(false, u"alternance"_s, e, alternance, 0, false))
            alternance = NumeroEquivalentXML(u"Alternance"_s, alternance);
        LectureEcritureCardinal(false, u"ponderation"_s, e, ponderation, 0, false);
        // The last two arguments are base numbers, for which a document has no value.
        AjouterRessource(g, numero, domaine, alternance, ponderation, matiere, 0, 0);
    }
    // A child course may have no resource; a top-level one is created with its first
    // resource, or, a father, from its children's: without either it cannot be created.
    const TPtr<INoeudXml> parent = AElement->parentNode();
    // The name of the parent element tells a child course from a top-level one; an element without
    // a parent counts as top-level.
    const bool fils = parent && parent->nodeName() == NomNoeudXML();
    // Children are one level deep: a grandchild would be read by nobody.
    if (fils && pere)
        for (const TPtr<IElementXml> &e : enfants)
            if (e->nodeName() == NomNoeudXML())
                LeverDocumentInvalide(Format(
                    ChargerChaineRessourceTraduite(ConteneurCours_RS_PetitFils), LigneDuNoeud(e)));
    if (!fils && !pere && FTabRess.isEmpty())
        LeverDocumentInvalide(
            Format(ChargerChaineRessourceTraduite(ConteneurCours_RS_SansRessource),
                   LigneDuNoeud(AElement)));
}

// False only when the other container is no course. Differences are reported one by one and do not
// stop the comparison, so one call gives them all.
bool TConteneurCours::CompareInfo(TConteneur &AAutre) {
    auto *o = dynamic_cast<TConteneurCours *>(&AAutre);
    if (!o) return false;
    const QString type = NomNoeudXML();
    // Compares the numbers themselves and builds the texts only when they differ.
    const auto nombres = [&](const QString &AChamp, uint32_t AAutreValeur, uint32_t APropre) {
        if (AAutreValeur != APropre)
            ComparerTexteConteneur(*this, type, AChamp, QString::number(AAutreValeur),
                                   QString::number(APropre));
    };
    // Subjects are numbered separately on each side, so the other's id is translated before the
    // comparison.
    if (NumeroEquivalentComparaison(u"Matiere"_s, o->FMatiere) != FMatiere)
        ComparerTexteConteneur(*this, type, u"Matiere"_s, QString::number(o->FMatiere),
                               QString::number(FMatiere));
    // With FNonEvaluable set, the duration, the place and the weighting are left out; the other
    // fields are compared all the same.
    if (!FNonEvaluable) nombres(u"Duree"_s, o->FDuree, FDuree);
    ComparerTexteConteneur(*this, type, u"Domaine"_s, o->FDomaine.ToString(), FDomaine.ToString());
    nombres(u"NumeroCalendrier"_s, o->FNumeroCalendrier, FNumeroCalendrier);
    if (!FNonEvaluable) {
        nombres(u"PlaceFils"_s, uint32_t(o->FPlace), uint32_t(FPlace));
        nombres(u"Ponderation"_s, o->FPonderation, FPonderation);
    }
    nombres(u"Alternance"_s, o->FAlternance, FAlternance);
    // Works in one direction: each resource of this course is looked for in the other, whatever
    // its position. The search is skipped when the other course lists no resource at all.
    if (!o->FTabRess.isEmpty())
        for (const TypeRessourceCours &r : FTabRess) {
            bool trouve = false;
            for (const TypeRessourceCours &a : o->FTabRess)
                if (a.Genre == r.Genre &&
                    NumeroEquivalentComparaison(r.Genre, a.Numero) == r.Numero) {
                    trouve = true;
                    break;
                }
            if (!trouve)
                Correspondant()->AjouterErreur(
                    type, FNum,
                    ChargerChaineRessourceTraduite(ConteneurCours_RS_RessourceManquante));
        }
    return true;
}

// --- TConteneurCoursTav ---

bool TConteneurCoursTav::EstRessourceCorrecte(TBaseXi &ABase, uint32_t ANumero, uint32_t APere) {
    // Get gives a null pointer for a number without a course, which is refused here along with
    // courses that are not EnseignementNormal.
    const TypeCours *c = BaseEcoleConteneur(ABase).XiCours->Get(ANumero);
    if (!c || c->StatutCours != EnseignementNormal) return false;
    // A child course is accepted only when reached through its father; taken by itself it would be
    // carried a second time as a top-level course.
    return APere != 0 || c->Parente != CoursFils;
}

// Fills the container from the course record, then from its relations in two passes, groups first,
// and last declares its children to the correspondence.
void TConteneurCoursTav::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypeCours c = b.XiCours->GetExistant(ANumero);
    FMatiere = NumeroEquivalentBase(u"Matiere"_s, c.NumeroMatiere, 0);
    FDuree = c.Duree;
    FSite = NumeroEquivalentBase(u"Site"_s, c.NumeroSite, 0);
    FChoixSemaine = ChoixSemaineVersTexte(c.ChoixSemaine);
    // The reverse of GenrePeriode: the number stored in the base becomes the document's word.
    FPeriode = PeriodeVersTexte(int32_t(c.Periode));
    FDomaine = c.DomainePotentiel;
    FDomaineCours = TypeDomaine();
    FNumeroCalendrier = PositionCalendrierDansBase(b, c.NumeroCalendrier);
    FAvecInterClasse = c.AvecInterClasse;
    FCoursVolatile = c.CoursFilsVolatiles;
    // Place and alternance are kept for a child only; in any other course they are set to 0.
    if (c.Parente == CoursFils) {
        FPlace = int32_t(c.Place);
        FPonderation = 0;
        FAlternance = NumeroEquivalentBase(u"Alternance"_s, c.NumeroAlternance, 0);
    } else {
        FPlace = 0;
        FPonderation = 0;
        FAlternance = 0;
        // Only a child keeps the letter of its week: "A" and "B" both become "Q" in any other
        // course.
        if (FPeriode == u"A" || FPeriode == u"B") FPeriode = u"Q"_s;
    }

    FTabRess.clear();
    FHasPremierElement = false;
    FPremierElement = 0;
    const TXiRelationCoursRessource &relations = *b.XiRelationCoursRessource;
    // The base marks "no subject" and "no alternance" with real records. Their numbers are fetched
    // once and turned into 0, so that a resource left at the default gets no reference of its own.
    const uint32_t matiereCachee = b.XiMatiere->NumeroMatiereVide();
    const uint32_t alternanceDefaut = b.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    const auto matiereEtAlternance = [&](const TypeRelationCoursRessource &R) {
        const uint32_t m = R.NumeroMatiere == matiereCachee
                               ? 0
                               : NumeroEquivalentBase(u"Matiere"_s, R.NumeroMatiere, 0);
        const uint32_t a = R.NumeroAlternance == alternanceDefaut
                               ? 0
                               : NumeroEquivalentBase(u"Alternance"_s, R.NumeroAlternance, 0);
        return std::pair{m, a};
    };
    // The components of the groups already added: the second pass leaves them out, since the group
    // stands for them.
    TypeEnsembleGenreRessourceEtNumero couverts;
    // Groups come first for two reasons: couverts must be complete before the other relations are
    // examined, and a group on the full domain then takes the main mark ahead of a class. With a
    // group made of parts P1 and P2, all three related to the course, only the group is added.
    for (const uint32_t n :
         relations.RelationsDuCoursDeGenre(ANumero, TypeGenreRessource::Groupe)) {
        const TypeRelationCoursRessource r = relations.GetExistant(n);
        const uint32_t groupe = NumeroEquivalentBase(u"Groupe"_s, r.NumeroRessource, 0);
        // A group without a container id is dropped before its components are noted, so these are
        // still examined one by one in the second pass.
        if (groupe == 0) continue;
        const auto [m, a] = matiereEtAlternance(r);
        AjouterRessource(u"Groupe"_s, groupe, r.DomaineRelation, a, r.NumeroPonderation, m,
                         r.NumeroRessource, 0);
        for (const TypeGenreRessourceEtNumero &k :
             b.XiRelationGroupeComposante->ComposantesDuGroupe(r.NumeroRessource).GetItems())
            couverts.Add(k);
    }
    for (const uint32_t n : relations.RelationsDuCours(ANumero)) {
        const TypeRelationCoursRessource r = relations.GetExistant(n);
        QString nom = NomGenreRessource(r.GenreRessource);
        if (nom == u"Groupe" || couverts.Contains({r.GenreRessource, r.NumeroRessource})) continue;
        // A room with several occurrences is another container type. The name has to change before
        // the id is asked for, since the id is looked up by type.
        if (r.GenreRessource == TypeGenreRessource::Salle &&
            b.XiSalle->APlusieursOccurrences(r.NumeroRessource))
            nom = u"GroupeSalle"_s;
        const uint32_t id = NumeroEquivalentBase(nom, r.NumeroRessource, 0);
        const auto [m, a] = matiereEtAlternance(r);
        // An id of 0 means that the resource has no container, so the course is carried without
        // it.
        if (id != 0)
            AjouterRessource(nom, id, r.DomaineRelation, a, r.NumeroPonderation, m,
                             r.NumeroRessource, 0);
    }
    // Registered under this course's number, which is how EcritureBase later finds out that the
    // course is a father.
    for (const uint32_t f : b.XiCours->CoursFilsDe(ANumero))
        Correspondant()->FilsRessource(NomNoeudXML(), FNum, f);
}

// Asks the service for a single course and returns its number, or 0 when none was created; the
// caller raises on 0. An empty list of resources is also reported to the service by a flag of its
// own, as happens for a father.
uint32_t TConteneurCoursTav::CreerCoursSimple(TBaseViVur &ABase,
                                              std::span<const uint32_t> ARessources,
                                              TypeGenreRessource AGenre) {
    const auto *infos = dynamic_cast<const TInfoBaseXMLTav *>(FInfoBase);
    const TCardinalDynArray crees = AccesServiceCours(ABase)->CreerCoursSimples(
        1, GenrePeriode(FPeriode), FDomaine, FDuree, NumeroEcritDansBase(u"Matiere"_s, FMatiere, 0),
        ARessources, AGenre, infos ? infos->GetNumeroCalendrier(FNumeroCalendrier) : 0,
        ARessources.empty(), 0, {});
    return crees.isEmpty() ? 0 : crees.first();
}

// Creates the course in one of three ways, then sets in turn the site, the choice of week, the
// remaining resources with their weeks, the subjects and alternances, and the inter-class mark.
// Each step needs what the one before has put in the base, beginning with FRes. A refusal checked
// on the way raises and leaves FRes set, so that SupprimerBase can still remove the course.
uint32_t TConteneurCoursTav::EcritureBase(TBaseXi &ABase, uint32_t APere, const QString &) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TPtr<IServiceCours> s = AccesServiceCours(b);
    const TypeDateEffet date = TypeDateEffet::MakeAnnuelAction;
    FRes = 0;
    // Rank of the first resource still to be added: 1, or 2 once a simple course has been created
    // with its main resource.
    qsizetype premier = 1;
    // Children are looked for only under a top-level course, since a child has none of its own.
    const TypeEnsembleCardinal fils =
        APere != 0 ? TypeEnsembleCardinal() : Correspondant()->ListeFils(NomNoeudXML(), FNum);
    if (APere != 0) {
        // The father must have been written before its children: its base number is needed here.
        const uint32_t pere = NumeroEcritDansBase(NomNoeudXML(), APere, 0);
        // The place is signed in the container but unsigned for the service: without the lower
        // bound, -1 would become 4294967295.
        FRes = s->CreerFils(date, pere, GenrePeriode(FPeriode), uint32_t(std::max(FPlace, 0)),
                            FDuree, NumeroEcritDansBase(u"Matiere"_s, FMatiere, 0),
                            NumeroEcritDansBase(u"Alternance"_s, FAlternance, 0), FPonderation,
                            DomainePlein);
    } else if (fils.Count() > 0) {
        // A father is made empty: its children's resources reach it as they are given to
        // them, and a class or part it held itself could not be given to a child any more.
        FRes = CreerCoursSimple(b, {}, TypeGenreRessource::Classe);
    } else {
        // The same rule as in LectureXML, repeated because a container filled from the base never
        // went through that check.
        if (FTabRess.isEmpty())
            LeverDocumentInvalide(Format(
                ChargerChaineRessourceTraduite(ConteneurCours_RS_SansRessourceId), int64_t(FNum)));
        // Rank 1 is the main resource, or simply the first of the table when none covers the full
        // domain.
        const TypeRessourceCours &r = FTabRess[IndiceRessourceOrdonnee(1)];
        const uint32_t un[] = {NumeroEcritDansBase(r.Genre, r.Numero, 0)};
        FRes = CreerCoursSimple(b, un, GenreRessourceDepuisNom(r.Genre));
        premier = 2;
    }
    // The three ways of creating all give 0 on failure, so one test serves them.
    if (FRes == 0) LeverRefus(FNum, u"la création"_s);
    // The service works on lists of courses; this one holds the new course alone.
    const uint32_t cours[] = {FRes};
    if (FSite != 0)
        VerifierRefus(
            s->ModifierSite(date, cours, FDomaine, NumeroEcritDansBase(u"Site"_s, FSite, 0)), FNum,
            u"le site"_s);
    // Set in every case: an empty text asks for both weeks.
    VerifierRefus(s->ModifierChoixSemaine(FRes, TexteVersChoixSemaine(FChoixSemaine), FDomaine),
                  FNum, u"le choix de semaine"_s);
    // A father holds its children's resources through them.
    const auto parUnFils = [&](const TypeRessourceCours &R) {
        // Compares container ids on both sides, so nothing needs translating to the base. For a
        // course without children the loop is empty and each resource is added.
        for (const uint32_t f : fils.GetItems())
            if (const auto *k = dynamic_cast<TConteneurCours *>(
                    Correspondant()->GetConteneur(NomNoeudXML(), f)))
                for (const TypeRessourceCours &a : k->FTabRess)
                    if (a.Genre == R.Genre && a.Numero == R.Numero) return true;
        return false;
    };
    for (qsizetype p = premier; p <= FTabRess.size(); ++p) {
        const TypeRessourceCours &r = FTabRess[IndiceRessourceOrdonnee(p)];
        if (parUnFils(r)) continue;
        const uint32_t une[] = {NumeroEcritDansBase(r.Genre, r.Numero, 0)};
        const TypeGenreRessource genre = GenreRessourceDepuisNom(r.Genre);
        const QString quoi = u"la ressource "_s + r.Genre + u' ' + QString::number(r.Numero);
        VerifierRefus(s->AjouterRessources(date, cours, genre, une, r.Domaine), FNum, quoi);
        // The addition takes the resource on the course's weeks; its own are set after.
        if (r.Domaine != DomainePlein)
            for (const uint32_t n :
                 b.XiRelationCoursRessource->RelationsDuCoursEtRessource(FRes, genre, une[0]))
                VerifierRefus(s->SetDomaineRelationCoursRessource(date, n, r.Domaine, {}), FNum,
                              quoi);
    }
    // Starts again from the whole table, main resource included: the creation or the loop above
    // made the relations, and only now can they receive a subject or an alternance.
    for (const TypeRessourceCours &r : FTabRess) {
        // A subject of its own is passed on for teachers only; for other genres the value is not
        // used.
        if (r.Matiere != 0 && r.Genre == u"Professeur")
            s->ModifierMatiereProfDansCours(FRes, NumeroEcritDansBase(r.Genre, r.Numero, 0),
                                            NumeroEcritDansBase(u"Matiere"_s, r.Matiere, 0));
        // 0 means no alternance of its own, and the relation keeps what the service gave it.
        if (r.Alternance == 0) continue;
        const uint32_t ressource = NumeroEcritDansBase(r.Genre, r.Numero, 0);
        const TypeGenreRessource genre = GenreRessourceDepuisNom(r.Genre);
        const uint32_t alternance = NumeroEcritDansBase(u"Alternance"_s, r.Alternance, 0);
        const TPtr<IServiceRessourceCoursDirect> direct =
            DonnerService<IServiceRessourceCoursDirect>(b);
        for (const uint32_t n :
             b.XiRelationCoursRessource->RelationsDuCoursEtRessource(FRes, genre, ressource)) {
            // The direct service is given only a relation number, so the record is first checked
            // against the course, the resource and the genre.
            const TypeRelationCoursRessource *rel = b.XiRelationCoursRessource->Get(n);
            if (n != 0 && rel && rel->NumeroCours == FRes && rel->NumeroRessource == ressource &&
                rel->GenreRessource == genre)
                direct->ModifierPrecisionDeRelation(
                    n, TypePrecisionsRelation{cccAlternanceRelation}, 0, alternance, 0, QString());
        }
    }
    // Only a set mark is sent; otherwise the new course stays as the service made it.
    if (FAvecInterClasse)
        VerifierRefus(s->ModifierAvecInterClasse(date, cours, DomainePlein, true), FNum,
                      u"la marque inter-classes"_s);
    return FRes;
}

// Separate from EcritureBase because the father's sessions are not there yet at that point: a
// child needs its father's number to be created. Does nothing for a course without the mark or one
// that was not written.
void TConteneurCoursTav::EcritureRelationsBase(TBaseXi &ABase, const QString &) {
    if (FCoursVolatile && FRes != 0)
        VerifierRefus(AccesServiceCours(BaseEcoleConteneur(ABase))->AncrerSeancesPere(FRes, false),
                      FNum, u"l'ancrage des séances"_s);
}

// Undoes EcritureBase and does nothing when no course was created. A refusal is not raised: FRes
// goes back to 0 only if the removal was accepted, so a number still set tells that the course
// remains in the base.
void TConteneurCoursTav::SupprimerBase(TBaseXi &ABase) {
    if (FRes == 0) return;
    const uint32_t cours[] = {FRes};
    const TypeRefusMultiple r = AccesServiceCours(BaseEcoleConteneur(ABase))
                                    ->Supprimer(TypeDateEffet::MakeAnnuelAction, cours, {});
    bool refuse = false;
    // The same test as in VerifierRefus, with the answer kept instead of an exception.
    for (const TypeRefusIndices &i : r)
        refuse = refuse || (i.CodeRefus != CODE_REFUS_OK && !i.IndicesRefuses.isEmpty());
    if (!refuse) FRes = 0;
}

// The weeks come from the period's frequency and the year's parameters alone; the course's own
// domain plays no part.
TypeDomaine TConteneurCoursTav::DomaineEvalCours(TBaseXi &ABase) {
    return BaseEcoleConteneur(ABase).ParametresAnnee->GetDomaineFrequence(
        FrequenceDeTypeSemaine(GenrePeriode(FPeriode)));
}

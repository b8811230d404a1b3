// The course patches. Those that write their rows directly, and those whose service call is
// unguarded, end the reading on a failure rather than leave a half-patched base open.
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "verify/contrats/ServicesPatchs.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/DateEffet.h"

#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QHash>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(PatchsCours, RS_DomaineNonVideAlternanceVide, "Domaine non vide dans AlternanceVide")
TAV_RESSOURCE(PatchsCours, RS_AlternanceVideInexistante, "AlternanceVide inexistante")
TAV_RESSOURCE(PatchsCours, RS_ModeRepartitionCoursSimple_D,
              "Mode répartition incorrect sur cours simple %d")
TAV_RESSOURCE(PatchsCours, RS_FantomeSupprime_U, "Cours fantôme %u détecté, supprimé")
TAV_RESSOURCE(PatchsCours, RS_FantomeEchec_U, "Cours fantôme %u détecté, échec suppression")
TAV_RESSOURCE(PatchsCours, RS_SubstitutSupprime_U,
              "Cours substitut sans ressource %u détecté, supprimé")
TAV_RESSOURCE(PatchsCours, RS_SubstitutEchec_U,
              "Cours substitut sans ressource %u détecté, echec suppression")
TAV_RESSOURCE(PatchsCours, RS_SallePrecisee_USUD,
              "!!! SALLE %u (%s) PRECISEE POUR GROUPE dans cours %u répartition %d")
TAV_RESSOURCE(PatchsCours, RS_NonRepare, "NON REPARE : ")
TAV_RESSOURCE(PatchsCours, RS_DoublonServicePrevisionnel_D,
              "Doublon service prévisionnel pour le CoursPrevisionnel %d")
TAV_RESSOURCE(PatchsCours, RS_SuppressionAnnulationsCoursPeres,
              "Suppression des annulations de cours pères")
TAV_RESSOURCE(PatchsCours, RS_ErreurAnnulationsCoursPeres,
              "Erreur à la suppression des annulations de cours pères")
TAV_RESSOURCE(PatchsCours, RS_RessourceHorsPere_SDDDS,
              "Ressource (%s, %d) de séance (%d) n'est pas dans le père (%d) sur domaine (%s) > ")
TAV_RESSOURCE(PatchsCours, RS_RessourceEnTrop_SDDDS,
              "Ressource (%s, %d) de séance (%d) de père (%d) présente en trop d'occurrences sur "
              "domaine (%s) > ")
TAV_RESSOURCE(PatchsCours, RS_AjoutOK, "ajout OK")
TAV_RESSOURCE(PatchsCours, RS_AjoutRefuse_S, "ajout refusé : code refus %s")
TAV_RESSOURCE(PatchsCours, RS_AjoutException_S, "ajout refusé : exception %s")
TAV_RESSOURCE(PatchsCours, RS_SuppressionOK, "suppression OK")
TAV_RESSOURCE(PatchsCours, RS_SuppressionRefusee_S, "suppression refusée : code refus %s")
TAV_RESSOURCE(PatchsCours, RS_SuppressionException_S, "suppression refusée : exception %s")
TAV_RESSOURCE(PatchsCours, RS_GenreSalle, "Salle")
TAV_RESSOURCE(PatchsCours, RS_GenreMateriel, "Matériel")

namespace {

// Deleted alone, on closed domains too; refusals answered, not raised.
bool SupprimerCours(IServiceCours &AService, uint32_t ACours) {
    try {
        return AService
            .SupprimerUnique(TypeDateEffet::MakeAnnuelAction, ACours,
                             TypeOptionsSuppressionCours{cSupprimerAussiSurDomaineCloture})
            .EstVide();
    } catch (const std::exception &) {
        return false;
    }
}

// The course's family fields disagree with the course-relation table, or a child course has
// children of its own. The father field is 0 outside a child, as the course rows store it.
// Past this identifier a table's counter is close to running out.
constexpr uint32_t KLimiteIdents = 4294967195u;

// The rows given the identifiers 1 to N in their former order, written in place without
// checks; the counter left at N so that the next row gets N + 1. The identifiers are lowered
// first, from 0, and then raised by one from the last row down, so that the unique ident
// index never meets two equal ones.
template <class T> void RenumeroterIdents(TXiClientServeur<T> &ATable) {
    QList<std::pair<uint32_t, uint32_t>> parIdent;
    for (const uint32_t n : ATable.TousLesNumeros())
        parIdent.append({ATable.GetExistant(n).Ident, n});
    std::ranges::sort(parIdent);
    uint32_t compteur = 0;
    for (const auto &[ident, n] : parIdent) {
        T r = ATable.GetExistant(n);
        r.Ident = compteur;
        if (ATable.ModifierArticleXi(n, r)) ++compteur;
    }
    for (auto it = parIdent.crbegin(); it != parIdent.crend(); ++it) {
        T r = ATable.GetExistant(it->second);
        ++r.Ident;
        ATable.ModifierArticleXi(it->second, r);
    }
    ATable.SetDernierIdent(compteur);
}

QString NomGenreRessourceSeance(TypeGenreRessource AGenre) {
    if (AGenre == TypeGenreRessource::Salle)
        return ChargerChaineRessourceTraduite(PatchsCours_RS_GenreSalle);
    if (AGenre == TypeGenreRessource::Materiel)
        return ChargerChaineRessourceTraduite(PatchsCours_RS_GenreMateriel);
    return {};
}

// The refusals' names, empty when the change was made.
QString RefusDe(const TypeRefusMultiple &ARefus) {
    TypeRefus codes = CodesDeRefusMultiple(ARefus);
    codes.Exclure(CODE_REFUS_OK);
    return codes.EstVide() ? QString() : MessagesCodesRefus(codes, u", "_s);
}

// The course relations walked once, for the family of every course: the father of each
// child (the table holds one relation per child) and the number of children of each father,
// as TXiRelationCours::CoursPereOuLuiMeme and NombreFilsDuPere give them, without one index
// search per course.
class TFamillesCours {
public:
    explicit TFamillesCours(const TXiRelationCours &ARelations) {
        for (const uint32_t n : ARelations.TousLesNumeros()) {
            const TypeRelationCours &r = ARelations.GetExistant(n);
            ++FNombreFils[r.NumeroCoursPere];
            FPereDuFils.insert(r.NumeroCoursFils, r.NumeroCoursPere);
        }
    }
    uint32_t PereOuLuiMeme(uint32_t ACours) const { return FPereDuFils.value(ACours, ACours); }
    int32_t NombreFils(uint32_t ACours) const { return FNombreFils.value(ACours); }

private:
    QHash<uint32_t, uint32_t> FPereDuFils;
    QHash<uint32_t, int32_t> FNombreFils;
};

// A course that is no child names itself as its father once read from a file (the stored
// courses' rule) and no father when made in memory: both are sound, or every simple course of
// a base read would go.
bool EstCoursFantome(const TFamillesCours &AFamilles, uint32_t ACours, const TypeCours &ALu) {
    const uint32_t pere = AFamilles.PereOuLuiMeme(ACours);
    const int32_t fils = AFamilles.NombreFils(ACours);
    const TypeParenteCours parente = pere != ACours ? CoursFils
                                     : fils != 0    ? CoursPere
                                                    : CoursSimple;
    const bool pereAttendu = parente == CoursFils
                                 ? ALu.NumeroCoursPere == pere
                                 : ALu.NumeroCoursPere == 0 || ALu.NumeroCoursPere == ACours;
    const bool filsAvecFils = parente == CoursFils && fils > 0;
    return ALu.Parente != parente || !pereAttendu || filsAvecFils;
}

} // namespace

void TListePatcheursNetBaseDizudo::ViderDomaineAlternanceVide() {
    TXiAlternance &alternances = *BaseVuz()->XiAlternance;
    const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
    const TypeAlternance *a = vide ? alternances.Get(vide) : nullptr;
    if (!a) {
        AjouterErreur(NouvelleErreur(
            ChargerChaineRessourceTraduite(PatchsCours_RS_AlternanceVideInexistante)));
        return;
    }
    if (a->DomaineAlternance.EstVide()) return;
    TypeAlternance r = *a;
    r.DomaineAlternance = TypeDomaine();
    alternances.ModifierArticleXi(vide, r);
    AjouterErreur(NouvelleErreur(
        ChargerChaineRessourceTraduite(PatchsCours_RS_DomaineNonVideAlternanceVide)));
}

// Unguarded, written directly: a renumbering stopped half way would leave the tables numbered
// from two sequences.
void TListePatcheursNetBaseDizudo::RenumeroterCoursEtRelations() {
    TBaseViVur &base = *BaseVuz();
    if (base.XiCours->DernierIdent() < KLimiteIdents &&
        base.XiRelationCoursRessource->DernierIdent() < KLimiteIdents &&
        base.XiPrecisionDroit->DernierIdent() < KLimiteIdents)
        return;
    RenumeroterIdents(*base.XiCours);
    RenumeroterIdents(*base.XiRelationCoursRessource);
    RenumeroterIdents(*base.XiPrecisionDroit);
}

// The rooms and equipment of a child course over a period of its parent's calendar belong to
// the parent too, as often as the child holds them at most.
void TListePatcheursNetBaseDizudo::CorrigerRessourcesSeancesHorsPere() {
    TBaseViVur &base = *BaseVuz();
    const TXiCours &cours = *base.XiCours;
    const TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
    TPtr<IServiceCours> service;
    // The change's outcome after AEntete: done, refused with the codes' names, or raised.
    const auto modifier = [&](const QString &AEntete, const TChaineRessource &AOK,
                              const TChaineRessource &ARefus, const TChaineRessource &AException,
                              const std::function<TypeRefusMultiple()> &AChanger) {
        QString suite;
        bool fait = false;
        try {
            const QString refus = RefusDe(AChanger());
            fait = refus.isEmpty();
            suite = fait ? ChargerChaineRessourceTraduite(AOK)
                         : Format(ChargerChaineRessourceTraduite(ARefus), refus);
        } catch (const std::exception &e) {
            suite = Format(ChargerChaineRessourceTraduite(AException), MessageDe(e));
        }
        AjouterErreur(NouvelleErreur(AEntete + suite));
        return fait;
    };
    for (const uint32_t pere : cours.CoursDesStatuts({EnseignementNormal})) {
        const TypeCours &p = cours.GetExistant(pere);
        if (p.Parente != CoursPere) continue;
        const TDomaineDynArray domaines =
            base.RequetesDomaines->GetDomainesPeriodesCalendrier(p.NumeroCalendrier);
        for (const uint32_t seance : cours.CoursFilsDe(pere))
            for (const TypeDomaine &domaine : domaines)
                for (const TypeGenreRessource genre :
                     {TypeGenreRessource::Salle, TypeGenreRessource::Materiel})
                    for (const uint32_t x :
                         relations.RessourcesDuCours(seance, genre, domaine, false, true)) {
                        const qsizetype nS =
                            relations
                                .RelationsDuCoursEtRessourceSurDomaine(seance, genre, x, domaine)
                                .size();
                        qsizetype nF =
                            relations.RelationsDuCoursEtRessourceSurDomaine(pere, genre, x, domaine)
                                .size();
                        if ((nS >= 1 && nF == 0) || (nF >= 1 && nS > nF)) {
                            if (!service) {
                                service = ServiceOuAbsent<IServiceCours>(u"IServiceCours"_s);
                                if (!service) return;
                            }
                        }
                        const auto changer = [&](uint32_t ACours, std::span<const uint32_t> AOtes,
                                                 std::span<const uint32_t> AAjoutes) {
                            TCardinalDynArray creees, supprimees;
                            const uint32_t listeCours[] = {ACours};
                            return service->ModifierRessources(
                                TypeDateEffet::MakeAnnuelAction, listeCours, genre, AOtes, AAjoutes,
                                domaine, TypeOptionsModifRessource{}, creees, supprimees);
                        };
                        if (nS >= 1 && nF == 0) {
                            const QString entete =
                                Format(ChargerChaineRessourceTraduite(
                                           PatchsCours_RS_RessourceHorsPere_SDDDS),
                                       NomGenreRessourceSeance(genre), x, seance, pere,
                                       domaine.ToString());
                            const uint32_t ajoutes[] = {x};
                            if (modifier(entete, PatchsCours_RS_AjoutOK,
                                         PatchsCours_RS_AjoutRefuse_S,
                                         PatchsCours_RS_AjoutException_S,
                                         [&] { return changer(pere, {}, ajoutes); }))
                                nF = 1;
                        }
                        if (nF >= 1 && nS > nF) {
                            const QString entete = Format(ChargerChaineRessourceTraduite(
                                                              PatchsCours_RS_RessourceEnTrop_SDDDS),
                                                          NomGenreRessourceSeance(genre), x, seance,
                                                          pere, domaine.ToString());
                            const TCardinalDynArray otes(nS - nF, x);
                            modifier(entete, PatchsCours_RS_SuppressionOK,
                                     PatchsCours_RS_SuppressionRefusee_S,
                                     PatchsCours_RS_SuppressionException_S,
                                     [&] { return changer(seance, otes, {}); });
                        }
                    }
    }
}

void TListePatcheursNetBaseDizudo::CorrigerModeRepartitionCoursSimples() {
    TXiCours &cours = *BaseVuz()->XiCours;
    for (const uint32_t c : cours.TousLesNumeros()) {
        const TypeCours &lu = cours.GetExistant(c);
        if (lu.Parente != CoursSimple || (lu.ModeRepartition == TypeModeRepartition::Aucun &&
                                          lu.ModeRepartitionReel == TypeModeRepartition::Aucun))
            continue;
        TypeCours r = lu;
        r.ModeRepartition = TypeModeRepartition::Aucun;
        r.ModeRepartitionReel = TypeModeRepartition::Aucun;
        cours.ModifierArticleXi(c, r);
        AjouterErreur(NouvelleErreur(Format(
            ChargerChaineRessourceTraduite(PatchsCours_RS_ModeRepartitionCoursSimple_D), c)));
    }
}

// Each course of ACours deleted through the course service, with one message per course.
void TListePatcheursNetBaseDizudo::SupprimerCoursSignales(const TCardinalDynArray &ACours,
                                                          const TChaineRessource &ASupprime,
                                                          const TChaineRessource &AEchec) {
    if (ACours.isEmpty()) return;
    const TPtr<IServiceCours> service = ServiceOuAbsent<IServiceCours>(u"IServiceCours"_s);
    if (!service) return;
    for (const uint32_t c : ACours)
        AjouterErreur(NouvelleErreur(Format(
            ChargerChaineRessourceTraduite(SupprimerCours(*service, c) ? ASupprime : AEchec), c)));
}

void TListePatcheursNetBaseDizudo::SupprimerCoursFantomes() {
    const TBaseViVur &base = *BaseVuz();
    const TFamillesCours familles(*base.XiRelationCours);
    TCardinalDynArray fantomes;
    for (const uint32_t c : base.XiCours->TousLesNumeros())
        if (EstCoursFantome(familles, c, base.XiCours->GetExistant(c))) fantomes.append(c);
    SupprimerCoursSignales(fantomes, PatchsCours_RS_FantomeSupprime_U,
                           PatchsCours_RS_FantomeEchec_U);
}

void TListePatcheursNetBaseDizudo::SupprimerCoursSubstitutsSansRessource() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray sansRessource;
    for (const uint32_t c : base.XiCours->CoursDesStatuts({EnseignementRemplacement}))
        if (base.XiRelationCoursRessource->RelationsDuCours(c).isEmpty()) sansRessource.append(c);
    SupprimerCoursSignales(sansRessource, PatchsCours_RS_SubstitutSupprime_U,
                           PatchsCours_RS_SubstitutEchec_U);
}

// Reported only: which group the room was meant for is not known.
void TListePatcheursNetBaseDizudo::CorrigerSallesPreciseesPourGroupe() {
    const TBaseViVur &base = *BaseVuz();
    for (const uint32_t n : base.XiSaisiePrecision->TousLesNumeros()) {
        const TypeSaisiePrecision &saisie = base.XiSaisiePrecision->GetExistant(n);
        if (saisie.FormePrecision != fpRessourceExclusive) continue;
        const TypeRelationCoursRessource *relation =
            base.XiRelationCoursRessource->Get(saisie.NumeroRelationCoursRessource);
        if (!relation || relation->GenreRessource != TypeGenreRessource::Salle) continue;
        const TypeSalle *salle = base.XiSalle->Get(relation->NumeroRessource);
        const TypeCours *cours = base.XiCours->Get(relation->NumeroCours);
        const int32_t repartition =
            int32_t(cours ? cours->ModeRepartitionReel : TypeModeRepartition::Aucun);
        AjouterErreur(
            NouvelleErreur(ChargerChaineRessourceTraduite(PatchsCours_RS_NonRepare) +
                           Format(ChargerChaineRessourceTraduite(PatchsCours_RS_SallePrecisee_USUD),
                                  relation->NumeroRessource, salle ? salle->Nom : QString(),
                                  relation->NumeroCours, repartition)));
    }
}

// A forecast course of an alignment already serves each of the alignment's services: a
// course of one of them outside any alignment is a duplicate. A refused deletion is skipped.
void TListePatcheursNetBaseDizudo::SupprimerDoublonsServicesPrevisionnels() {
    const TXiCoursPrevisionnel &cours = *BaseVuz()->XiCoursPrevisionnel;
    TCardinalDynArray doublons;
    for (const uint32_t c : cours.TousLesNumeros()) {
        if (cours.GetExistant(c).NumeroAlignementPrev == 0) continue;
        for (const uint32_t service : cours.ServicesDeCours(c)) {
            const uint32_t seul = cours.NumeroCoursPrev(service, 0);
            if (seul != 0 && !doublons.contains(seul)) doublons.append(seul);
        }
    }
    if (doublons.isEmpty()) return;
    const TPtr<IServiceCoursPrevisionnelPatch> service =
        ServiceOuAbsent<IServiceCoursPrevisionnelPatch>(u"IServiceCoursPrevisionnel"_s);
    if (!service) return;
    for (const uint32_t n : doublons)
        if (SansEchec([&] { service->Supprimer(n); }))
            AjouterErreur(NouvelleErreur(Format(
                ChargerChaineRessourceTraduite(PatchsCours_RS_DoublonServicePrevisionnel_D), n)));
}

// Unguarded: the substitute service reports nothing of its own.
void TListePatcheursNetBaseDizudo::MettreAJourAnnulationsPourFairePlace() {
    const TPtr<IServiceSubstitut> service =
        ServiceOuAbsent<IServiceSubstitut>(u"IServiceSubstitut"_s);
    if (service) service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
}

// A parent course is never cancelled itself: its children carry the cancellations.
void TListePatcheursNetBaseDizudo::SupprimerAnnulationsCoursPeres() {
    const TBaseViVur &base = *BaseVuz();
    TCardinalDynArray annulations;
    for (const uint32_t a : base.XiAnnulationCours->TousLesNumeros())
        if (base.XiCours->EstCoursPere(base.XiAnnulationCours->GetExistant(a).NumeroCours))
            annulations.append(a);
    if (annulations.isEmpty()) return;
    const TPtr<IServiceAnnulationCoursDirectPatch> service =
        ServiceOuAbsent<IServiceAnnulationCoursDirectPatch>(u"IServiceAnnulationCoursDirect"_s);
    if (!service) return;
    try {
        const TPtr<IResultat> resultat =
            service->SupprimerTableau(annulations, OOT_ContinuerSiErreur);
        // With this option a run where every row went gives no result.
        if (!CompterResultatTableau(resultat)) FNbCorrigees += uint32_t(annulations.size());
    } catch (const std::exception &) {
        AjouterErreur(NouvelleErreur(
            ChargerChaineRessourceTraduite(PatchsCours_RS_ErreurAnnulationsCoursPeres)));
        return;
    }
    AjouterBilan(ChargerChaineRessourceTraduite(PatchsCours_RS_SuppressionAnnulationsCoursPeres));
}

// The children of a fortnightly parent follow it; unguarded, written through the low-level
// course service.
void TListePatcheursNetBaseDizudo::AlignerPeriodeQuinzaineDesCoursFils() {
    const TXiCours &cours = *BaseVuz()->XiCours;
    TCardinalDynArray peres;
    for (const uint32_t p : cours.CoursDesStatuts({EnseignementNormal})) {
        const TypeCours &pere = cours.GetExistant(p);
        if (pere.Parente == CoursPere && pere.Periode == TypeGenrePeriode::SemaineQ)
            peres.append(p);
    }
    if (peres.isEmpty()) return;
    const TPtr<IServiceCoursBasNiveau> service =
        ServiceOuAbsent<IServiceCoursBasNiveau>(u"IServiceCoursBasNiveau"_s);
    if (!service) return;
    for (const uint32_t p : peres)
        for (const uint32_t f : cours.CoursFilsDe(p)) {
            TypeCours fils = cours.GetExistant(f);
            fils.Periode = TypeGenrePeriode::SemaineQ;
            service->DoModifierCours(f, fils);
        }
}

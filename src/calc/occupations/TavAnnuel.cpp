#include "calc/occupations/TavAnnuel.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/Salle.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

#include <algorithm>

TTavAnnuel::TTavAnnuel(uint32_t APlacesParCycle)
    : FTaille(APlacesParCycle), FTav(size_t(NombreCyclesTavAnnuel) * APlacesParCycle, 0u) {}

void TTavAnnuel::Vider(int32_t ACycle) {
    if (ACycle == -1)
        std::fill(FTav.begin(), FTav.end(), 0u);
    else if (ACycle >= 0 && ACycle < NombreCyclesTavAnnuel)
        std::fill_n(FTav.begin() + ptrdiff_t(Indice(ACycle, 0)), FTaille, 0u);
}

void TTavAnnuel::CopierCycleJourDeLTav(int32_t ACycle, uint32_t AJour, uint32_t APlacesParJour,
                                       uint32_t *ADestination) const {
    if (!ADestination || ACycle < 0 || ACycle >= NombreCyclesTavAnnuel) return;
    const uint64_t debut = uint64_t(AJour) * APlacesParJour;
    if (debut >= FTaille) return;
    const uint64_t n = std::min<uint64_t>(APlacesParJour, FTaille - debut);
    std::copy_n(FTav.begin() + ptrdiff_t(Indice(ACycle, uint32_t(debut))), n, ADestination);
}

TTavAnnuelRessource::TTavAnnuelRessource(TBaseViVur &ABase, bool APourSubstituts)
    : TTavAnnuel(ABase.ParametresGrille->GetPlacesParCycle()), FBase(ABase),
      FPourSubstituts(APourSubstituts) {}

void TTavAnnuelRessource::Vider(int32_t ACycle) {
    TTavAnnuel::Vider(ACycle);
    FNombreRessource = 0;
    FNumeroRessource = 0;
    FPourRessourceMultiOccurrences = false;
}

bool TTavAnnuelRessource::AOccurrencesMultiples(TypeGenreRessource AGenre,
                                                uint32_t ANumero) const {
    if (AGenre == TypeGenreRessource::Salle) return FBase.XiSalle->APlusieursOccurrences(ANumero);
    if (AGenre == TypeGenreRessource::Materiel)
        return FBase.XiMateriel->GetNombreDOccurrences(ANumero) > 1;
    return false;
}

bool TTavAnnuelRessource::Enregistrer(TypeGenreRessource AGenre, uint32_t ANumero,
                                      bool AMultiOccurrences) {
    ++FNombreRessource;
    FGenreRessource = AGenre;
    FNumeroRessource = ANumero;
    FPourRessourceMultiOccurrences = AMultiOccurrences;
    const TXiClientServeur_ *table = FBase.XiDeGenreRessource(AGenre);
    return table && table->Existe(ANumero);
}

bool TTavAnnuelRessource::AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenre,
                                                        uint32_t ANumero, bool,
                                                        TypeDomaine ADomaine,
                                                        uint32_t ACoursAIgnorer,
                                                        bool AExtraitsSeulement,
                                                        uint32_t ARelationAIgnorer) {
    if (!Enregistrer(AGenre, ANumero, AOccurrencesMultiples(AGenre, ANumero))) return false;
    if (AGenre != TypeGenreRessource::Groupe) {
        uint32_t compteur = 0;
        AjouterDisponibilitesDe(AGenre, ANumero, ADomaine, compteur);
    }
    AjouterCoursDeRelations(AGenre, ANumero, ADomaine, ACoursAIgnorer, AExtraitsSeulement,
                            ARelationAIgnorer, false);
    return true;
}

bool TTavAnnuelRessource::AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenre,
                                                               uint32_t ANumero, bool,
                                                               TypeDomaine ADomaine,
                                                               uint32_t ACoursAIgnorer,
                                                               bool AExtraitsSeulement) {
    if (!Enregistrer(AGenre, ANumero, AOccurrencesMultiples(AGenre, ANumero))) return false;
    AjouterCoursDeRelations(AGenre, ANumero, ADomaine, ACoursAIgnorer, AExtraitsSeulement, 0,
                            true);
    return true;
}

bool TTavAnnuelRessource::AjouterDisponibilitesDeRessourceNumeroDuGenre(
    TypeGenreRessource AGenre, uint32_t ANumero, bool, TypeDomaine ADomaine,
    uint32_t &ACompteur) {
    const bool multiples =
        AGenre == TypeGenreRessource::Salle && AOccurrencesMultiples(AGenre, ANumero);
    if (!Enregistrer(AGenre, ANumero, multiples)) return false;
    if (AGenre != TypeGenreRessource::Groupe)
        AjouterDisponibilitesDe(AGenre, ANumero, ADomaine, ACompteur);
    return true;
}

void TTavAnnuelRessource::AjouterCoursDeRelations(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeDomaine ADomaine, uint32_t ACoursAIgnorer,
                                                  bool AExtraitsSeulement,
                                                  uint32_t ARelationAIgnorer, bool ATousStatuts) {
    TXiCours &cours = *FBase.XiCours;
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    for (const uint32_t r : relations.RelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource &relation = relations.GetExistant(r);
        TypeCours *c = nullptr;
        if (!cours.TrouverArticle(relation.NumeroCours, c)) continue;
        if (!ATousStatuts) {
            const TypeStatutCours s = c->StatutCours;
            const bool garde = s == EnseignementNormal ||
                               (FPourSubstituts &&
                                (s == EnseignementRemplacement || s == EnseignementHistorique));
            if (!garde) continue;
        }
        AjouterCours(relation.NumeroCours, *c, relation, r, ADomaine, ACoursAIgnorer,
                     AExtraitsSeulement, ARelationAIgnorer);
    }
}

void TTavAnnuelRessource::AjouterCours(uint32_t ACours, const TypeCours &ARecord,
                                       const TypeRelationCoursRessource &ARelation,
                                       uint32_t ARelationNumero, TypeDomaine ADomaine,
                                       uint32_t ACoursAIgnorer, bool AExtraitsSeulement,
                                       uint32_t ARelationAIgnorer) {
    TXiCours &cours = *FBase.XiCours;
    if (AExtraitsSeulement && !cours.EstExtrait(ACours, true)) return;
    if (ACours == ACoursAIgnorer || (ARelationAIgnorer != 0 && ARelationNumero == ARelationAIgnorer))
        return;
    if (ARecord.Parente == CoursPere) return;
    const uint32_t place = cours.GetPlace(ACours);
    if (place >= FTaille || ARecord.Duree < 1 || uint64_t(place) + ARecord.Duree - 1 >= FTaille)
        return;
    const uint32_t fin = place + uint32_t(ARecord.Duree) - 1;
    TypeDomaine d = ADomaine;
    d.Intersecter(ARecord.DomaineCours);
    d.Intersecter(ARelation.DomaineRelation);
    if (FPourSubstituts &&
        (ARecord.StatutCours == EnseignementNormal || ARecord.StatutCours == EnseignementHistorique))
        d.EnleverDomaine(FBase.RequetesSubstituts->DomaineCoursNonAssure(
            ACours, d, TypeCausesAnnulationCours::Plein()));
    for (int32_t c = 1; c < NombreCyclesTavAnnuel; ++c) {
        if (!d.Contient(uint32_t(c))) continue;
        for (uint32_t p = place; p <= fin; ++p) {
            const uint32_t n = GetNumeroCours(c, p);
            uint32_t nouveau;
            if (FPourRessourceMultiOccurrences)
                nouveau = std::min(n + 1, MasqueNumeroTavAnnuel);
            else
                nouveau = n == 0 ? (ACours & MasqueNumeroTavAnnuel) : NumeroCoursMultiples;
            SetNumeroCours(c, p, nouveau);
            if (GetNumeroCours(0, p) < nouveau) SetNumeroCours(0, p, nouveau);
        }
    }
}

void TTavAnnuelRessource::AjouterDisponibilitesDe(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeDomaine ADomaine, uint32_t &ACompteur) {
    const TypeGenreArticleDispo genre = GenreArticleDispoDeGenreRessource(AGenre);
    const uint32_t porteur = FBase.RequetesDisponibilite->NumeroPorteurDisponibilite(AGenre, ANumero);
    if (porteur == 0) return;
    const TXiDisponibilite &disponibilites = *FBase.XiDisponibilite;
    for (const uint32_t n : disponibilites.NumerosDisponibilitesSurDomaine(porteur, genre, ADomaine))
        AjouterDisponibilite(disponibilites.GetExistant(n), ADomaine, ACompteur);
}

void TTavAnnuelRessource::AjouterDisponibilite(const TypeDisponibilite &ADisponibilite,
                                               TypeDomaine ADomaine, uint32_t &ACompteur) {
    uint32_t drapeau = 0;
    switch (ADisponibilite.GenreDisponibilite) {
    case GD_Voeu: drapeau = BitVoeuTav; break;
    case GD_IndisponibiliteSouple: drapeau = BitIndispoSoupleTav; break;
    case GD_IndisponibiliteDure: drapeau = BitIndispoDureTav; break;
    default: break;
    }
    const uint32_t debut = ADisponibilite.PlaceDebut, fin = std::min(ADisponibilite.PlaceFin,
                                                                    FTaille == 0 ? 0 : FTaille - 1);
    if (FNombreRessource > 1 && ACompteur < debut) {
        for (uint32_t p = ACompteur; p <= debut && p < FTaille; ++p)
            for (const int32_t c : {1, 0})
                SetDisponibilite(c, p, GetDisponibilite(c, p) & ~BitMemeValeurTav);
        ACompteur = ADisponibilite.PlaceFin + 1;
    }
    TypeDomaine d = ADisponibilite.DomaineDisponibilite;
    d.Intersecter(ADomaine);
    if (FTaille == 0 || debut > fin) return;
    for (int32_t c = 1; c < NombreCyclesTavAnnuel; ++c) {
        if (!d.Contient(uint32_t(c))) continue;
        for (uint32_t p = debut; p <= fin; ++p)
            for (const int32_t k : {c, 0})
                SetDisponibilite(k, p, (GetDisponibilite(k, p) | drapeau) & ~BitMemeValeurTav);
    }
}

void TTavAnnuelRessource::ConvertirEnTavRessource(TypeTAVRessource &ADestination,
                                                  TypeDomaine ADomaine) const {
    for (TypeSimpleTAVRessource &moitie : ADestination) moitie = TypeSimpleTAVRessource(FTaille, 0u);
    bool premier[2] = {true, true};
    TParametresAnnee &annee = *FBase.ParametresAnnee;
    const TypeDomaine frequences[2] = {annee.GetDomaineFrequence(TypeFrequencePlace::QZ1),
                                       annee.GetDomaineFrequence(TypeFrequencePlace::QZ2)};
    // Cycles above 62 have no table: a domain bit past it is ignored.
    for (int32_t c = 1; c < NombreCyclesTavAnnuel; ++c) {
        if (!ADomaine.Contient(uint32_t(c))) continue;
        int32_t h;
        if (frequences[0].Contient(uint32_t(c)))
            h = 0;
        else if (frequences[1].Contient(uint32_t(c)))
            h = 1;
        else
            continue;
        uint32_t *dest = ADestination[size_t(h)].data();
        for (uint32_t p = 0; p < FTaille; ++p) {
            const uint32_t m = GetNumeroCours(c, p);
            uint32_t f = GetDisponibilite(c, p);
            uint32_t d = dest[p] & MasqueNumeroTavAnnuel, g = dest[p] & MasqueDisponibiliteTavAnnuel;
            if (FPourRessourceMultiOccurrences)
                d = std::max(m, d);
            else if (m != 0)
                d = d == 0 ? m : (d != m ? NumeroCoursMultiples : d);
            if (f != 0) f |= BitMemeValeurTav;
            if (premier[h])
                g = f;
            else if (g != f)
                g = (g | f) & ~BitMemeValeurTav;
            dest[p] = g | d;
        }
        premier[h] = false;
    }
}

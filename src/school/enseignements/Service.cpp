/*
 * Holds the teaching services of classes and groups and answers questions about their tree, their
 * teachers, their attachments and their places in reports. A service with a class and no group is
 * for the whole class, one with a group and no class is for the group, and a part has both.
 * IdentServicePere builds the tree, where a top service is its own father, and
 * IdentServiceRattachement links services apart from it. Both fields store idents, which are
 * turned into row numbers before use. Most queries read the leading fields of an index and then
 * filter, and the teacher queries rest on the tree queries.
 */
#include "school/enseignements/Service.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
TCardinalDynArray EnTableau(const TypeEnsembleCardinal &AEnsemble) { return AEnsemble.Items(); }

TypeEnsembleCardinal EnEnsemble(const TCardinalDynArray &ANumeros) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ANumeros) r.Add(n);
    return r;
}

// False when B is empty, as any_of finds nothing in an empty range.
bool Intersectent(const TypeEnsembleCardinal &A, std::span<const uint32_t> B) {
    return std::any_of(B.begin(), B.end(), [&](uint32_t n) { return A.Contains(n); });
}
} // namespace

TXiService_Base::TXiService_Base(const TPtr<TParametresConfiguration> &AConfiguration,
                                 TXiClasse &AClasses, TXiGroupe &AGroupes, TXiMatiere &AMatieres,
                                 TXiProfesseur &AProfesseurs, TXiSousMatiere &ASousMatieres,
                                 TXiSurMatiere &ASurMatieres)
    : TXiClientServeur(u"TXiService"_s), FConfiguration(AConfiguration), FClasses(AClasses),
      FGroupes(AGroupes), FMatieres(AMatieres), FProfesseurs(AProfesseurs),
      FSousMatieres(ASousMatieres), FSurMatieres(ASurMatieres) {
    // Turns a method that judges one record into the filter an index expects. The lambda captures
    // this, so the filter is tied to this table object.
    const auto filtre = [this](auto AFiltre) {
        return AdapterModeIndex<TypeService>(
            [this, AFiltre](const TypeService &A) { return (this->*AFiltre)(A); });
    };
    // ServicesRattaches reads the first two fields; Ident at the end gives rows that are otherwise
    // equal a fixed order.
    FIndexRattachement = CreerIndex(false, {u"IdentServiceRattachement"_s, u"!GenreService"_s,
                                            u"IdentServicePere"_s, u"Ident"_s});
    // These five fields identify a service. Their order matters beyond uniqueness: searches below
    // use the first one, two, three or four of them, so moving a field would change what those
    // searches return.
    FIndexCle = CreerIndex(true, {u"GenreService"_s, u"NumeroMatiere"_s, u"NumeroClasse"_s,
                                  u"NumeroGroupe"_s, u"NumeroProfesseur"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    // The same pair is indexed both ways, so that a group alone or a class alone can be a leading
    // field. With both fields given, a 0 selects the services that have no class or no group.
    FIndexGroupeClasse = CreerIndex(false, {u"NumeroGroupe"_s, u"NumeroClasse"_s});
    FIndexClasseGroupe = CreerIndex(false, {u"NumeroClasse"_s, u"NumeroGroupe"_s});
    FIndexPere = CreerIndex(false, {u"IdentServicePere"_s, u"GenreService"_s});
    // Rows are admitted by the filter, so services without both orders stay out of this index.
    FIndexOrdresRegroupement =
        CreerIndexAvecMode(filtre(&TXiService_Base::ModeIndexOrdresRegroupement),
                           {u"OrdreRegroupement"_s, u"OrdreDansRegroupement"_s});
    FIndexOrdreDansReleve = CreerIndexAvecMode(filtre(&TXiService_Base::ModeIndexOrdreDansReleve),
                                               {u"OrdreDansReleve"_s});
    FIndexVisible =
        CreerIndex(false, {u"Visible"_s, u"GenreService"_s, u"NumeroMatiere"_s, u"NumeroClasse"_s});
    FIndexSurMatiere = CreerIndex(false, {u"NumeroSurMatiere"_s});
    Referencements().ProposerIndex(*FIndexRattachement);
    Referencements().ProposerIndex(*FIndexCle);
    Referencements().ProposerIndex(*FIndexProfesseur);
    Referencements().ProposerIndex(*FIndexGroupeClasse);
    Referencements().ProposerIndex(*FIndexClasseGroupe);
    Referencements().ProposerIndex(*FIndexPere);
    Referencements().ProposerIndex(*FIndexSurMatiere);
}

void TXiService_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, true);
    DeclarerReferencement({u"NumeroGroupe"_s}, &FGroupes, true);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
    // The father and the attachment point back into this same table, by Ident and not by row
    // number.
    DeclarerReferencementParIdent({u"IdentServicePere"_s}, this, true);
    DeclarerReferencementParIdent({u"IdentServiceRattachement"_s}, this, true);
    DeclarerReferencement({u"NumeroSurMatiere"_s}, &FSurMatieres, true);
    // GenreService decides what NumeroMatiere refers to, a subject or a sub-subject, so the two
    // fields must be changed together.
    DeclarerReferencementParGenre(InfoType<TypeGenreService>(), false, {u"NumeroMatiere"_s},
                                  u"GenreService"_s, false);
}

void TXiService::ValeursParDefautDe(TypeService &ARecord) const {
    // Must run first, since the lines below replace some of the values it sets.
    TXiService_Base::ValeursParDefautDe(ARecord);
    ARecord.GenreService = GS_Matiere;
    ARecord.Visible = true;
    ARecord.VisibleDansReleve = true;
    ARecord.AfficherProfResponsable = true;
    ARecord.OrdreDansReleve = OrdreDansReleveAucun;
    // Without a configuration, the display options below keep what the base defaults gave them.
    if (!FConfiguration) return;
    const auto parDefaut = [this](TypeGenreServiceParDefaut AGenre) {
        return FConfiguration->GetParametresServiceParDefaut(AGenre);
    };
    ARecord.AfficherSousMatiere = parDefaut(gsdAvecSousServices);
    ARecord.AfficherMoyenneSousMatiere = parDefaut(gsdAvecMoyennesSousServices);
    ARecord.AvecMoyenneMatiere = parDefaut(gsdAvecMoyenneMatiere);
    ARecord.AppreciationParSousService = parDefaut(gsdAppreciationParSousService);
    ARecord.AfficherToutProfSurLigneResponsable = parDefaut(gsdToutProfSurLigneResponsable);
    ARecord.AfficherProfSousMatiere = parDefaut(gsdProfSousMatiere);
    ARecord.AfficherMatiereSousService = parDefaut(gsdMatiereSousService);
    ARecord.AfficherMatiereProfSurMemeLigne = parDefaut(gsdMatiereProfSurMemeLigne);
}

TypeModeIndexation TXiService::ModeIndexOrdresRegroupement(const TypeService &ARecord) const {
    // Both orders are needed: a service with group order 3 and rank 0 is left out just like one
    // with neither.
    return ARecord.OrdreRegroupement != 0 && ARecord.OrdreDansRegroupement != 0
               ? TypeModeIndexation::modeNonUnique
               : TypeModeIndexation::modeNonIndexe;
}

TypeModeIndexation TXiService::ModeIndexOrdreDansReleve(const TypeService &ARecord) const {
    return ARecord.OrdreDansReleve != OrdreDansReleveAucun ? TypeModeIndexation::modeNonUnique
                                                           : TypeModeIndexation::modeNonIndexe;
}

// ANombre is how many leading fields of the index must match; the remaining fields of the key are
// ignored. It must agree with the fields the caller filled in, or a field left at 0 would be
// compared as a real value.
TCardinalDynArray TXiService::Selection(const TIndexComparaison<TypeService> &AIndex,
                                        const TypeService &ACle, int32_t ANombre) const {
    return AIndex.NumerosDeCle(&ACle, ANombre);
}

// --- by key ---

uint32_t TXiService::NumeroService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                                   uint32_t AGroupe, uint32_t AProfesseur) const {
    // The whole unique key is given, so a class or group of 0 means a service without one, not one
    // with any.
    TypeService cle{};
    cle.GenreService = AGenre;
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    cle.NumeroGroupe = AGroupe;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexCle->NumeroDeCle(&cle);
}

bool TXiService::TrouverSousService(uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe,
                                    uint32_t AProfesseur, uint32_t &AService) const {
    // AService is written in both cases and is 0 when the answer is false.
    AService = NumeroService(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
    return AService != 0;
}

uint32_t TXiService::NumeroServiceEnGroupe(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s || !s->EstServicePartie()) return 0;
    // Only the class changes. A part of group 4 in class 12 leads to the service with the same
    // genre, subject and teacher, group 4 and class 0.
    return NumeroService(s->GenreService, s->NumeroMatiere, 0, s->NumeroGroupe,
                         s->NumeroProfesseur);
}

uint32_t TXiService::NumeroServiceMatiereDansClasse(uint32_t AService, uint32_t AClasse) const {
    const TypeService *s = Get(AService);
    // Always searches for a subject service: from a sub-service it goes to the parent subject,
    // keeping the group and the teacher. NumeroServiceMemeGenreDansClasse keeps the genre and the
    // number as they are.
    return s ? NumeroService(GS_Matiere, NumeroMatiereReelle(*s), AClasse, s->NumeroGroupe,
                             s->NumeroProfesseur)
             : 0;
}

uint32_t TXiService::NumeroServiceMemeGenreDansClasse(uint32_t AService, uint32_t AClasse) const {
    const TypeService *s = Get(AService);
    return s ? NumeroService(s->GenreService, s->NumeroMatiere, AClasse, s->NumeroGroupe,
                             s->NumeroProfesseur)
             : 0;
}

// --- fields ---

uint32_t TXiService::NumeroClasse(uint32_t AService) const {
    // ChampOu accepts a null row, so this getter and those below need no test of their own for a
    // missing service.
    return ChampOu(Get(AService), &TypeService::NumeroClasse);
}
uint32_t TXiService::NumeroGroupe(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeService::NumeroGroupe);
}
uint32_t TXiService::NumeroMatiere(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeService::NumeroMatiere);
}
uint32_t TXiService::NumeroProfesseur(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeService::NumeroProfesseur);
}
uint32_t TXiService::NumeroSurMatiere(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeService::NumeroSurMatiere);
}
bool TXiService::AvecMoyenneMatiere(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeService::AvecMoyenneMatiere);
}
bool TXiService::AfficherMoyenneSousMatiere(uint32_t AService) const {
    return ChampOu(Get(AService), &TypeService::AfficherMoyenneSousMatiere);
}

uint32_t TXiService::NumeroServicePere(uint32_t AService) const {
    // The row stores the father's ident, while callers work with row numbers, hence the
    // translation.
    return NumeroDeIdent(ChampOu(Get(AService), &TypeService::IdentServicePere));
}

uint32_t TXiService::NumeroServiceRattachement(uint32_t AService) const {
    return NumeroDeIdent(ChampOu(Get(AService), &TypeService::IdentServiceRattachement));
}

bool TXiService::LireServicePere(uint32_t AService, TypeService &APere) const {
    return Lire(NumeroServicePere(AService), APere);
}

// --- derived values ---

uint32_t TXiService::NumeroRessource(uint32_t AService, TypeGenreRessource AGenre) const {
    if (AGenre == TypeGenreRessource::Groupe) return NumeroGroupe(AService);
    if (AGenre == TypeGenreRessource::Classe) return NumeroClasse(AService);
    return 0;
}

bool TXiService::RessourceDuService(uint32_t AService, TypeGenreRessource &AGenre,
                                    uint32_t &ANumero) const {
    const TypeService *s = Get(AService);
    // The group is tested first, so a part, which has both a group and a class, is reported as a
    // group.
    if (s && s->NumeroGroupe != 0) {
        AGenre = TypeGenreRessource::Groupe;
        ANumero = s->NumeroGroupe;
    } else {
        AGenre = TypeGenreRessource::Classe;
        // The outputs are written even when the answer is false; the genre is then Classe and the
        // number 0.
        ANumero = ChampOu(s, &TypeService::NumeroClasse);
    }
    return ANumero != 0;
}

uint32_t TXiService::NumeroMatiereReelle(uint32_t AService) const {
    const TypeService *s = Get(AService);
    return s ? NumeroMatiereReelle(*s) : 0;
}

uint32_t TXiService::NumeroMatiereReelle(const TypeService &AService) const {
    // For a sub-service, NumeroMatiere is a sub-subject number and must be translated, or it would
    // be taken for an unrelated subject.
    return AService.EstServiceMatiere() ? AService.NumeroMatiere
                                        : FSousMatieres.NumeroMatiereMere(AService.NumeroMatiere);
}

uint32_t TXiService::NumeroMetaMatiere(uint32_t AService) const {
    return FMatieres.NumeroMetaMatiere(NumeroMatiereReelle(AService));
}

// Climbs two steps at most. From a part of a sub-service, the father is the group's sub-service
// and the next father is the main service. From a top service, the father is the service itself,
// which is returned. Gives 0 when there is no father.
uint32_t TXiService::NumeroServicePrincipal(uint32_t AService) const {
    const uint32_t pere = NumeroServicePere(AService);
    if (pere == 0) return 0;
    const TypeService &f = *Get(pere);
    return f.IdentServicePere == f.Ident ? pere : NumeroServicePere(pere);
}

bool TXiService::OrdresDansBulletin(uint32_t AService, uint32_t &AOrdreRegroupement,
                                    uint32_t &AOrdreDansRegroupement, uint32_t &ASurMatiere) const {
    // Reset first, so that the early return leaves no earlier values behind.
    AOrdreRegroupement = AOrdreDansRegroupement = ASurMatiere = 0;
    const TypeService *s = Get(AService);
    if (!s || s->NumeroClasse == 0) return false;
    const TypeService *source = s;
    // A sub-service has its place through a subject service of the same class. Its father serves
    // if it is one; otherwise, as for a part whose father is the group's sub-service, the class's
    // part of the main service is looked up. A part in class 12 thus takes the orders of the
    // subject service in class 12.
    if (!s->EstServiceMatiere()) {
        const TypeService *pere = Get(NumeroServicePere(AService));
        if (pere && pere->EstServiceMatiere() && pere->NumeroClasse != 0)
            source = pere;
        else
            source = Get(
                NumeroServiceMatiereDansClasse(NumeroServicePrincipal(AService), s->NumeroClasse));
    }
    if (source) {
        AOrdreRegroupement = source->OrdreRegroupement;
        AOrdreDansRegroupement = source->OrdreDansRegroupement;
        ASurMatiere = source->NumeroSurMatiere;
    }
    // True means the service exists and has a class; the orders stay at 0 when no source was
    // found.
    return true;
}

uint32_t TXiService::OrdreRegroupementMax(uint32_t AClasse) const {
    TCardinalDynArray places;
    // The index sorts by group order and then by rank, so the last place carries the highest group
    // order.
    FIndexOrdresRegroupement->TrierNumeros(places, ServicesDeLaClasse(AClasse, true), false);
    uint32_t ordre = 0, dans = 0, surMatiere = 0;
    if (places.isEmpty() || !OrdresDansBulletin(places.constLast(), ordre, dans, surMatiere))
        return 0;
    return ordre;
}

uint32_t TXiService::OrdreDansRegroupementMax(uint32_t AClasse, uint32_t ASurMatiere) const {
    uint32_t max = 0;
    // Goes through OrdresDansBulletin rather than the row itself, so a sub-service counts with the
    // rank and the SurMatiere of its subject service.
    for (const uint32_t s : ServicesDeLaClasse(AClasse, true)) {
        uint32_t ordre = 0, dans = 0, surMatiere = 0;
        if (OrdresDansBulletin(s, ordre, dans, surMatiere) && surMatiere == ASurMatiere)
            max = std::max(max, dans);
    }
    return max;
}

uint32_t TXiService::OrdreDansReleveMax(uint32_t AClasse) const {
    TCardinalDynArray places;
    FIndexOrdreDansReleve->TrierNumeros(places, ServicesDeLaClasse(AClasse, true), false);
    return places.isEmpty() ? 0 : Get(places.constLast())->OrdreDansReleve;
}

uint32_t TXiService::OrdreRegroupementDeLaSurMatiere(uint32_t AClasse, uint32_t ASurMatiere) const {
    // The first match wins. Rows come by group number, so services of the whole class, whose group
    // is 0, are examined before the parts.
    for (const uint32_t s : ServicesDeLaClasse(AClasse, true))
        if (Get(s)->NumeroSurMatiere == ASurMatiere) return Get(s)->OrdreRegroupement;
    return 0;
}

// --- predicates ---

bool TXiService::EstServiceMatiere(uint32_t AService) const {
    const TypeService *s = Get(AService);
    return s && s->EstServiceMatiere();
}

bool TXiService::EstServicePartie(uint32_t AService) const {
    const TypeService *s = Get(AService);
    return s && s->EstServicePartie();
}

bool TXiService::EstServiceEnGroupe(uint32_t AService) const {
    const TypeService *s = Get(AService);
    // A part has a class and a group, so it is neither a group service here nor a class service in
    // the next method.
    return s && s->NumeroClasse == 0;
}

bool TXiService::EstServiceEnClasse(uint32_t AService) const {
    const TypeService *s = Get(AService);
    return s && s->NumeroGroupe == 0;
}

bool TXiService::AUnServicePere(uint32_t AService) const {
    // A top service names itself as its father, hence the comparison with the service itself.
    return Existe(AService) && NumeroServicePere(AService) != AService;
}

bool TXiService::EstEnCoEnseignement(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s) return false;
    if (s->EstServiceMatiere()) return s->EstEnCoEnseignement;
    // The flag is kept on the subject service, so a sub-service takes it from its father.
    return ChampOu(Get(NumeroServicePere(AService)), &TypeService::EstEnCoEnseignement);
}

bool TXiService::EstSousServiceIssuDeCoEnseignement(uint32_t AService) const {
    const TypeService *s = Get(AService);
    return s && !s->EstServiceMatiere() && s->EstIssuDeCoEnseignement;
}

bool TXiService::EstServiceFacultatif(uint32_t AService) const {
    const TypeService *s = Get(AService);
    // Once a service is attached to another, its own optional flag no longer counts.
    return s && s->EstServiceMatiere() && s->IdentServiceRattachement == 0 && s->Facultatif;
}

bool TXiService::EstSansNotes(uint32_t AService) const {
    // Read on the main service, so that its parts and sub-services share one answer.
    return ChampOu(Get(NumeroServicePrincipal(AService)), &TypeService::SansNotes);
}

bool TXiService::EstServiceMatiereSansNotes(uint32_t AService) const {
    const TypeService *s = Get(AService);
    return s && s->EstServiceMatiere() && s->IdentServiceRattachement == 0 &&
           EstSansNotes(AService);
}

bool TXiService::EstServiceLVE(uint32_t AService) const {
    return Existe(AService) && FMatieres.EstLVE(NumeroMatiereReelle(AService));
}

bool TXiService::EstRattache(uint32_t AService) const {
    return !ServicesDeRattachement(AService).IsEmpty();
}

bool TXiService::EstServiceMatiereNonRattache(uint32_t AService) const {
    const TypeService *s = Get(AService);
    // A service without a group passes at once; the attachment is looked up just for groups and
    // parts.
    return s && s->EstServiceMatiere() && (s->NumeroGroupe == 0 || !EstRattache(AService));
}

// Tells whether a service is the lowest level of its branch. A whole-class service must have no
// sub-service and no attached service; a group service must have no sub-service other than its
// parts, with one exception for co-teaching. A part, having both a class and a group, never
// qualifies.
bool TXiService::EstServiceTerminal(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s || EstSansNotes(AService)) return false;
    if (s->NumeroGroupe == 0)
        return SousServices(AService).IsEmpty() && ServicesRattaches(AService, false).IsEmpty();
    if (s->NumeroClasse == 0) {
        // For a group's sub-service, SousServices returns its own parts, as they have the same
        // genre. Without the subtraction, a sub-service divided among classes would not count as
        // terminal.
        if ((SousServices(AService) - EnEnsemble(ServicesParties(AService))).IsEmpty()) return true;
        // The exception: a sub-service that still has others below it is terminal if its father is
        // co-taught.
        return !s->EstServiceMatiere() && EstEnCoEnseignement(NumeroServicePere(AService));
    }
    return false;
}

bool TXiService::EstProfesseurEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) const {
    // Teacher 0 is refused, or it would match a service that has no teacher.
    return NumeroProfesseur(AService) == AProfesseur && AProfesseur != 0 &&
           EstEnCoEnseignement(AService);
}

bool TXiService::EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur) const {
    return ProfesseursDuServiceEtDeSesSousServices(AService, false, true).Contains(AProfesseur);
}

bool TXiService::EstCoEnseignantDuService(uint32_t AService, uint32_t AProfesseur) const {
    return ProfesseursEnCoEnseignement(AService, true).Contains(AProfesseur);
}

bool TXiService::ProfesseursOntDesServices(std::span<const uint32_t> AProfesseurs) const {
    return std::any_of(AProfesseurs.begin(), AProfesseurs.end(), [this](uint32_t p) {
        // One match is enough, so no list of services is built, and the search stops at the first
        // teacher who has one.
        return NumeroDeChamp(*FIndexProfesseur, &TypeService::NumeroProfesseur, p) != 0;
    });
}

// --- selections ---

TCardinalDynArray TXiService::ServicesDeLaMatiereEtDuGenre(uint32_t AMatiere,
                                                           TypeGenreService AGenre) const {
    TypeService cle{};
    cle.GenreService = AGenre;
    cle.NumeroMatiere = AMatiere;
    return Selection(*FIndexCle, cle, 2);
}

TCardinalDynArray TXiService::ServicesDuGenre(TypeGenreService AGenre) const {
    return NumerosDeChamp(*FIndexCle, &TypeService::GenreService, AGenre, 1);
}

TCardinalDynArray TXiService::ServicesDeLaMatiereDansLaClasse(uint32_t AMatiere,
                                                              uint32_t AClasse) const {
    TypeService cle{};
    cle.GenreService = GS_Matiere;
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    return Selection(*FIndexCle, cle, 3);
}

TCardinalDynArray TXiService::ServicesDuProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeService::NumeroProfesseur, AProfesseur);
}

TCardinalDynArray TXiService::ServicesDeLaSurMatiere(uint32_t ASurMatiere) const {
    return NumerosDeChamp(*FIndexSurMatiere, &TypeService::NumeroSurMatiere, ASurMatiere);
}

TCardinalDynArray TXiService::ServicesDeLaClasse(uint32_t AClasse, bool AAvecParties) const {
    // Without parts, the pair must be exactly this class and group 0. With parts, the class alone
    // is compared and the group may be anything.
    if (!AAvecParties) return ServicesDuGroupeEtClasse(0, AClasse);
    return NumerosDeChamp(*FIndexClasseGroupe, &TypeService::NumeroClasse, AClasse, 1);
}

TCardinalDynArray TXiService::ServicesMatiereDeLaClasse(uint32_t AClasse, bool AAvecParties) const {
    TCardinalDynArray r = ServicesDeLaClasse(AClasse, AAvecParties);
    r.removeIf([this](uint32_t s) { return !Get(s)->EstServiceMatiere(); });
    return r;
}

TCardinalDynArray TXiService::ServicesDuGroupe(uint32_t AGroupe, bool AAvecParties) const {
    // The mirror of ServicesDeLaClasse: class 0 keeps the group's own services and leaves out the
    // parts, which have a class.
    if (!AAvecParties) return ServicesDuGroupeEtClasse(AGroupe, 0);
    return NumerosDeChamp(*FIndexGroupeClasse, &TypeService::NumeroGroupe, AGroupe, 1);
}

TCardinalDynArray TXiService::ServicesDuGroupeEtClasse(uint32_t AGroupe, uint32_t AClasse) const {
    TypeService cle{};
    cle.NumeroGroupe = AGroupe;
    cle.NumeroClasse = AClasse;
    return Selection(*FIndexGroupeClasse, cle, 2);
}

TCardinalDynArray TXiService::ServicesDeLaClasseDansLeGroupe(uint32_t AGroupe, uint32_t AClasse,
                                                             bool AAvecSousServices) const {
    TCardinalDynArray r = ServicesDuGroupeEtClasse(AGroupe, AClasse);
    if (!AAvecSousServices) r.removeIf([this](uint32_t s) { return !Get(s)->EstServiceMatiere(); });
    return r;
}

TCardinalDynArray TXiService::ServicesDuProfesseurPourLaMatiere(uint32_t AProfesseur,
                                                                uint32_t AMatiere) const {
    TCardinalDynArray r = ServicesDuProfesseur(AProfesseur);
    // Compares the parent subject, so the teacher's sub-services of that subject are kept too.
    r.removeIf([&](uint32_t s) { return NumeroMatiereReelle(*Get(s)) != AMatiere; });
    return r;
}

TypeEnsembleCardinal TXiService::TousLesSousServicesParties() const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : TousLesNumeros()) {
        const TypeService &s = *Get(n);
        if (!s.EstServiceMatiere() && s.EstServicePartie()) r.Add(n);
    }
    return r;
}

// --- trees ---

TypeEnsembleCardinal TXiService::ServicesPeres(uint32_t AService) const {
    TypeEnsembleCardinal r;
    for (uint32_t courant = AService;;) {
        const uint32_t pere = NumeroServicePere(courant);
        // Four ways to stop: no father, a service that is its own father, a return to the start,
        // and a father already collected. The last two keep a loop in the data from running
        // forever. The starting service is never in the result.
        if (pere == 0 || pere == courant || pere == AService || !r.Add(pere)) break;
        courant = pere;
    }
    return r;
}

TypeEnsembleCardinal TXiService::ServicesFils(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    TypeEnsembleCardinal r =
        EnEnsemble(NumerosDeChamp(*FIndexPere, &TypeService::IdentServicePere, s->Ident, 1));
    // A top service is its own father, so the index lists it among its own sons.
    r.Remove(AService);
    return r;
}

TCardinalDynArray TXiService::FilsDeGenre(uint32_t AService, TypeGenreService AGenre) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    TypeService cle{};
    cle.IdentServicePere = s->Ident;
    cle.GenreService = AGenre;
    // Two leading fields are compared, father and genre. The service itself is then removed, for
    // the same reason as in ServicesFils.
    TCardinalDynArray r = Selection(*FIndexPere, cle, 2);
    r.removeAll(AService);
    return r;
}

TCardinalDynArray TXiService::ServicesParties(uint32_t AService) const {
    const TypeService *s = Get(AService);
    // What makes a son a part is having the same genre as its father; a sub-service of a subject
    // service has the other genre.
    return s ? FilsDeGenre(AService, s->GenreService) : TCardinalDynArray();
}

// Finds the sub-services at the same level as the service. A whole-class or group service has them
// as direct sons. A part has none of its own, so the search goes up to the group's service, down
// to its sub-services, and then to their parts in the same class.
TypeEnsembleCardinal TXiService::SousServices(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    if (!s->EstServicePartie()) return EnEnsemble(FilsDeGenre(AService, GS_SousMatiere));
    TypeEnsembleCardinal r;
    // Example: group 4 has an oral and a written sub-service, each with parts in classes 12 and
    // 13. For the part of class 12, the result is the class 12 part of the oral and that of the
    // written.
    for (const uint32_t sous : FilsDeGenre(NumeroServiceEnGroupe(AService), GS_SousMatiere))
        for (const uint32_t partie : ServicesParties(sous))
            if (Get(partie)->NumeroClasse == s->NumeroClasse) r.Add(partie);
    return r;
}

TCardinalDynArray TXiService::SousServicesEtParties(uint32_t AService) const {
    TCardinalDynArray r = EnTableau(SousServices(AService));
    // For a group's sub-service, the parts are already among the sub-services, hence the test
    // before adding.
    for (const uint32_t p : ServicesParties(AService))
        if (!r.contains(p)) r.append(p);
    return r;
}

TCardinalDynArray TXiService::SousServicesEtPartiesDuServicePrincipal(uint32_t AService) const {
    // Starts from the top, so a part or a sub-service also gets its siblings and itself.
    return SousServicesEtParties(NumeroServicePrincipal(AService));
}

int32_t TXiService::NombreSousServices(uint32_t AService) const {
    return SousServices(AService).Count();
}

TypeEnsembleCardinal TXiService::SousServicesDuProfesseur(uint32_t AService,
                                                          uint32_t AProfesseur) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : SousServices(AService))
        if (Get(s)->NumeroProfesseur == AProfesseur) r.Add(s);
    return r;
}

TCardinalDynArray TXiService::SousServicesEtPartiesDuProfesseur(uint32_t AService,
                                                                uint32_t AProfesseur,
                                                                bool ADuServicePrincipal) const {
    TCardinalDynArray r =
        SousServicesEtParties(ADuServicePrincipal ? NumeroServicePrincipal(AService) : AService);
    r.removeIf([&](uint32_t s) { return Get(s)->NumeroProfesseur != AProfesseur; });
    return r;
}

bool TXiService::ClassesDuService(uint32_t AService, uint32_t &AGroupe,
                                  TCardinalDynArray &AClasses) const {
    // Emptied and filled afresh. False means just that the service does not exist: a group service
    // without parts gives true with an empty list.
    AClasses.clear();
    const TypeService *s = Get(AService);
    AGroupe = ChampOu(s, &TypeService::NumeroGroupe);
    if (!s) return false;
    if (s->NumeroClasse != 0) {
        AClasses.append(s->NumeroClasse);
        return true;
    }
    // Parts have a class: one level down is enough.
    for (const uint32_t p : ServicesParties(AService))
        if (const uint32_t c = NumeroClasse(p)) AClasses.append(c);
    return true;
}

// Keeps the services that have no ancestor in the list. With 1 father of 2 and 2 father of 3, the
// list 1, 2, 3 becomes 1: once 2 is gone, 3 still goes because ServicesPeres climbs as far as 1.
// Removing along the way therefore loses no match.
TypeEnsembleCardinal
TXiService::EnleverServicesDescendants(std::span<const uint32_t> AServices) const {
    TypeEnsembleCardinal r(AServices);
    for (const uint32_t s : AServices)
        if (r.Contains(s) && AUnServicePere(s) && ServicesPeres(s).Intersects(r)) r.Remove(s);
    return r;
}

// --- attachment ---

TypeEnsembleCardinal TXiService::ServicesDeRattachement(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    TypeEnsembleCardinal r;
    // A group service is attached through its parts, each of which may lead to a different class
    // service, so their targets are united. A service with a class answers with its own field.
    if (s->NumeroClasse == 0) {
        for (const uint32_t p : ServicesParties(AService))
            if (const uint32_t n = NumeroServiceRattachement(p)) r.Add(n);
    } else if (const uint32_t n = NumeroServiceRattachement(AService)) {
        r.Add(n);
    }
    return r;
}

TypeEnsembleCardinal TXiService::ServicesRattaches(uint32_t AService, bool ADevelopper) const {
    const TypeService *s = Get(AService);
    // An ident of 0 would match the services that are attached to nothing, since they hold 0 in
    // that field.
    if (!s || s->Ident == 0) return {};
    TypeService cle{};
    cle.IdentServiceRattachement = s->Ident;
    cle.GenreService = GS_Matiere;
    TypeEnsembleCardinal r;
    for (const uint32_t n : Selection(*FIndexRattachement, cle, 2)) {
        // With ADevelopper, an attached service is replaced by its sub-services if it has any, and
        // is kept as it is otherwise.
        const TypeEnsembleCardinal sous = ADevelopper ? SousServices(n) : TypeEnsembleCardinal();
        if (sous.IsEmpty())
            r.Add(n);
        else
            r.Add(sous);
    }
    return r;
}

// Collects the whole-class and group services that attachments connect, directly or through one
// another. From class service 10, an attached part leads to its group service 20; from 20, the
// attachments of its parts lead back to 10 and on to class service 11, which is visited in turn.
TypeEnsembleCardinal TXiService::ServicesLies(uint32_t AService) const {
    TypeEnsembleCardinal r;
    TCardinalDynArray aVisiter{AService};
    while (!aVisiter.isEmpty()) {
        const uint32_t x = aVisiter.takeLast();
        const TypeService *s = Get(x);
        // The test on r makes the walk end, as attachments are followed in both directions and
        // lead back to services already seen.
        if (!s || r.Contains(x)) continue;
        if (s->NumeroGroupe == 0) {
            r.Add(x);
            // The attached services are parts, so the main service is queued; a part taken from
            // the list would match neither branch and be dropped.
            for (const uint32_t a : ServicesRattaches(x, false))
                aVisiter.append(NumeroServicePrincipal(a));
        } else if (s->NumeroClasse == 0) {
            r.Add(x);
            for (const uint32_t a : ServicesDeRattachement(x)) aVisiter.append(a);
        }
    }
    return r;
}

// --- teachers ---

TypeEnsembleCardinal TXiService::ProfesseursEnCoEnseignement(uint32_t AService,
                                                             bool AAvecResponsable) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    TypeEnsembleCardinal r;
    // For a sub-service, its teacher is the answer whatever the flag; for a subject service, the
    // teacher is the one responsible and is added on request.
    if (!s->EstServiceMatiere() || AAvecResponsable) r.Add(s->NumeroProfesseur);
    if (s->EstServiceMatiere() && s->EstEnCoEnseignement)
        for (const uint32_t sous : SousServices(AService)) {
            const uint32_t p = Get(sous)->NumeroProfesseur;
            // With teacher 5 responsible and sub-services held by 5 and 8, the result is 8 without
            // the responsible teacher, and 5 and 8 with.
            if (AAvecResponsable || p != s->NumeroProfesseur) r.Add(p);
        }
    return r;
}

TypeEnsembleCardinal TXiService::ProfesseursDuService(uint32_t AService) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    TypeEnsembleCardinal r{s->NumeroProfesseur};
    if (s->EstServiceMatiere()) {
        if (s->EstEnCoEnseignement) r.Add(ProfesseursEnCoEnseignement(AService, true));
    } else if (const TypeService *principal = Get(NumeroServicePrincipal(AService))) {
        r.Add(principal->NumeroProfesseur);
        if (principal->EstEnCoEnseignement)
            r.Add(ProfesseursEnCoEnseignement(NumeroServicePrincipal(AService), true));
    }
    return r;
}

TypeEnsembleCardinal TXiService::ProfesseursDuServiceEtDuPere(uint32_t AService) const {
    TypeEnsembleCardinal r = ProfesseursDuService(AService);
    // For a top service, the father is the service itself, so nothing new is added.
    if (const uint32_t pere = NumeroServicePere(AService)) r.Add(ProfesseursDuService(pere));
    return r;
}

TypeEnsembleCardinal
TXiService::ProfesseursDuServiceEtDeSesSousServices(uint32_t AService, bool AAvecRattaches,
                                                    bool AAvecResponsable) const {
    const TypeService *s = Get(AService);
    if (!s) return {};
    // A sub-service answers with its own teacher alone; neither flag has an effect here.
    if (!s->EstServiceMatiere()) return {s->NumeroProfesseur};
    TypeEnsembleCardinal r;
    if (AAvecResponsable) r.Add(s->NumeroProfesseur);
    // Starts from the main service, so a part gathers the teachers of the whole group, not just
    // those of its class.
    for (const uint32_t n : SousServicesEtPartiesDuServicePrincipal(AService))
        r.Add(Get(n)->NumeroProfesseur);
    if (AAvecRattaches)
        for (const uint32_t n : ServicesRattaches(AService, true)) r.Add(Get(n)->NumeroProfesseur);
    return r;
}

void TXiService::CoEnseignantsParService(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                                         TypeProfesseursParService *AServices) const {
    // A null AServices is accepted and nothing is done; otherwise earlier contents are dropped.
    if (!AServices) return;
    AServices->clear();
    TypeService cle{};
    cle.GenreService = GS_Matiere;
    cle.NumeroMatiere = AMatiere;
    cle.NumeroClasse = AClasse;
    cle.NumeroGroupe = AGroupe;
    // Four fields are compared and the teacher is left free, so services that differ only by
    // teacher each get an entry.
    for (const uint32_t s : Selection(*FIndexCle, cle, 4))
        AServices->insert(s, ProfesseursEnCoEnseignement(s, true));
}

// Brings a service to the subject service that carries its co-teaching flag: itself, the main
// service's counterpart in the same class for a part of a sub-service, or the father for another
// sub-service. AService must exist, as the row is read without a test.
uint32_t TXiService::ServiceMatiereDe(uint32_t AService) const {
    const TypeService &s = *Get(AService);
    if (s.EstServiceMatiere()) return AService;
    if (s.EstServicePartie())
        return NumeroServiceMatiereDansClasse(NumeroServicePrincipal(AService), s.NumeroClasse);
    return NumeroServicePere(AService);
}

// Extends the teacher's own services with those shared through co-teaching. A teacher who holds
// one sub-service of a co-taught subject gets the subject service, its parts and the sub-services
// of the colleagues as well. Outside co-teaching, just the teacher's own service is added.
TypeEnsembleCardinal
TXiService::ServicesDuProfesseurAvecCoEnseignement(uint32_t AProfesseur) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : ServicesDuProfesseur(AProfesseur)) {
        r.Add(s);
        const uint32_t matiere = ServiceMatiereDe(s);
        const TypeService *m = Get(matiere);
        // The teacher's own service is already in the result at this point, so skipping here loses
        // nothing.
        if (!m || !m->EstEnCoEnseignement) continue;
        r.Add(matiere);
        for (const uint32_t p : ServicesParties(matiere)) r.Add(p);
        r.Add(SousServices(matiere));
    }
    return r;
}

TypeEnsembleCardinal TXiService::ServicesMatiereDuProfesseur(uint32_t AProfesseur) const {
    TypeEnsembleCardinal r;
    for (const uint32_t s : ServicesDuProfesseurAvecCoEnseignement(AProfesseur))
        r.Add(Get(s)->EstServiceMatiere() ? s : NumeroServicePrincipal(s));
    // NumeroServicePrincipal gives 0 for a sub-service without a father, and 0 is no service.
    r.Remove(0);
    return r;
}

TypeEnsembleCardinal TXiService::MatieresReelles(const TCardinalDynArray &AServices) const {
    TypeEnsembleCardinal r;
    // Sub-services count under their parent subject, so a subject and its sub-subjects give one
    // entry.
    for (const uint32_t s : AServices) r.Add(NumeroMatiereReelle(*Get(s)));
    return r;
}

TypeEnsembleCardinal TXiService::MatieresDeLaClasse(uint32_t AClasse) const {
    return MatieresReelles(ServicesDeLaClasse(AClasse, true));
}

TypeEnsembleCardinal TXiService::MatieresDuGroupe(uint32_t AGroupe) const {
    return MatieresReelles(ServicesDuGroupe(AGroupe, true));
}

TypeEnsembleCardinal TXiService::MatieresDesServicesDuProfesseur(uint32_t AProfesseur,
                                                                 uint32_t AClasse) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
        const TypeService &s = *Get(n);
        // Class 0 accepts any class. Sub-services are skipped because their NumeroMatiere is a
        // sub-subject number, which would not belong in a set of subjects.
        if (s.EstServiceMatiere() && (AClasse == 0 || s.NumeroClasse == AClasse))
            r.Add(s.NumeroMatiere);
    }
    return r;
}

TypeEnsembleCardinal TXiService::ClassesDuProfesseur(uint32_t AProfesseur,
                                                     bool AClassesEntieresSeulement) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ServicesDuProfesseurAvecCoEnseignement(AProfesseur)) {
        const TypeService &s = *Get(n);
        // A group service has no class and adds nothing by itself; classes in groups come from the
        // parts. The flag leaves out those parts by requiring group 0.
        if (s.NumeroClasse != 0 && (!AClassesEntieresSeulement || s.NumeroGroupe == 0))
            r.Add(s.NumeroClasse);
    }
    return r;
}

TypeEnsembleCardinal TXiService::GroupesDuProfesseur(uint32_t AProfesseur) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ServicesDuProfesseurAvecCoEnseignement(AProfesseur))
        if (const uint32_t g = Get(n)->NumeroGroupe) r.Add(g);
    return r;
}

TypeEnsembleCardinal
TXiService::ServicesDesProfesseurs(uint32_t AClasse, uint32_t AGroupe,
                                   std::span<const uint32_t> AProfesseurs) const {
    TypeEnsembleCardinal r;
    // Subject services are enough here, since ProfesseursDuService already includes the teachers
    // of the sub-services when the subject is co-taught.
    for (const uint32_t s : ServicesDeLaClasseDansLeGroupe(AGroupe, AClasse, false))
        if (Intersectent(ProfesseursDuService(s), AProfesseurs)) r.Add(s);
    return r;
}

TypeEnsembleCardinal
TXiService::ServicesTerminauxDesProfesseurs(uint32_t AClasse, uint32_t AGroupe,
                                            std::span<const uint32_t> AProfesseurs) const {
    TypeEnsembleCardinal r;
    // Sub-services are included this time, because the terminal level is often theirs. Since a
    // part is never terminal, giving both a class and a group yields an empty set.
    for (const uint32_t s : ServicesDeLaClasseDansLeGroupe(AGroupe, AClasse, true))
        if (EstServiceTerminal(s) && Intersectent(ProfesseursDuService(s), AProfesseurs)) r.Add(s);
    return r;
}

#include "school/communication/RequetesMessagerie.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "school/classes/Eleve.h"
#include "school/communication/Alerte.h"
#include "school/communication/DiscussionMessage.h"
#include "school/communication/EtiquetteMessage.h"
#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace {
constexpr bool EstRoleDestinataire(TypeRoleIndividuMessage ARole) { return ARole != RIM_Emetteur; }

constexpr bool EstPersonnelOuProfesseur(TypeGenreIndividuAuteur AGenre) {
    return AGenre == GIA_Personnel || AGenre == GIA_Professeur;
}

// A sending date in whole milliseconds: two dates within the same millisecond are equal,
// and the order stays transitive.
int64_t Millisecondes(TDateTime ADate) { return std::llround(ADate * 86400000.0); }
} // namespace

TypeListeCardinal TRequetesMessagerie::EtiquettesTrieesDeLaPossession(uint32_t APossession) const {
    const TypeListeCardinal etiquettes =
        FEtiquettesPossessions.EtiquettesDeLaPossession(APossession);
    TCardinalDynArray triees;
    FEtiquettes.IndexLibelle().TrierNumeros(triees, etiquettes.Items(), true);
    return TypeListeCardinal(std::span<const uint32_t>(triees.constData(), size_t(triees.size())));
}

TypeListeCardinal TRequetesMessagerie::CategoriesDeLaPossession(uint32_t APossession) const {
    TypeListeCardinal r;
    for (const uint32_t e : EtiquettesTrieesDeLaPossession(APossession))
        if (FEtiquettes.EstEtiquetteNonSysteme(e)) r.Append(e);
    return r;
}

template <class F>
TDicoTypeIndividuEnsemble TRequetesMessagerie::IndividusSelon(uint32_t AMessage, F AGarder) const {
    TDicoTypeIndividuEnsemble r;
    TypePossessionMessage possession;
    for (const TypeGenreIndividuAuteur genre : GenresParticipantsMessage) {
        TypeEnsembleCardinal individus;
        for (const uint32_t p : FPossessions.PossessionsDuMessageDeGenre(AMessage, genre)) {
            FPossessions.LireExistant(p, possession);
            if (AGarder(possession)) individus.Add(possession.NumeroIndividu);
        }
        r.insert(genre, individus);
    }
    return r;
}

TDicoTypeIndividuEnsemble TRequetesMessagerie::DestinatairesDuMessage(uint32_t AMessage) const {
    return IndividusSelon(AMessage, [](const TypePossessionMessage &A) {
        return EstRoleDestinataire(A.RoleIndividu);
    });
}

TDicoTypeIndividuEnsemble TRequetesMessagerie::ParticipantsDuMessage(uint32_t AMessage) const {
    return IndividusSelon(AMessage, [](const TypePossessionMessage &) { return true; });
}

int32_t TRequetesMessagerie::NombreDestinataires(uint32_t AMessage) const {
    return DestinatairesDuMessage(AMessage).NombreIndividus();
}

int32_t TRequetesMessagerie::NombreParticipants(uint32_t AMessage) const {
    return ParticipantsDuMessage(AMessage).NombreIndividus();
}

bool TRequetesMessagerie::AccepteResponsables(uint32_t ANumero,
                                              TypeGenreIndividuAuteur AGenre) const {
    if (AGenre == GIA_Professeur) return FProfesseurs.CommunicationResponsableAutorisee(ANumero);
    if (AGenre != GIA_Personnel) return false;
    const TypePersonnel *p = FPersonnels.Get(ANumero);
    return p && p->CommunicationAutorisation.Contient(CC_Responsable);
}

bool TRequetesMessagerie::AccepteEleves(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const {
    if (AGenre == GIA_Professeur) return FProfesseurs.CommunicationEleveAutorisee(ANumero);
    if (AGenre != GIA_Personnel) return false;
    const TypePersonnel *p = FPersonnels.Get(ANumero);
    return p && p->CommunicationAutorisation.Contient(CC_Eleve);
}

bool TRequetesMessagerie::PeutEchanger(uint32_t ANumero1, TypeGenreIndividuAuteur AGenre1,
                                       uint32_t ANumero2, TypeGenreIndividuAuteur AGenre2) const {
    if (ANumero1 == ANumero2 && AGenre1 == AGenre2) return true;
    const bool versFamille = AGenre2 == GIA_Responsable || AGenre2 == GIA_Eleve;
    switch (AGenre1) {
    case GIA_Responsable:
        if (FResponsables.GetInterdictionReponseMessage(ANumero1)) return false;
        return versFamille || AccepteResponsables(ANumero2, AGenre2);
    case GIA_Eleve:
        if (FEleves.GetInterdictionReponseMessage(ANumero1)) return false;
        return versFamille || AccepteEleves(ANumero2, AGenre2);
    case GIA_Personnel:
    case GIA_Professeur:
        if (AGenre2 == GIA_Eleve) return AccepteEleves(ANumero1, AGenre1);
        if (AGenre2 == GIA_Responsable) return AccepteResponsables(ANumero1, AGenre1);
        return EstPersonnelOuProfesseur(AGenre2);
    default: return false;
    }
}

TDicoTypeIndividuEnsemble
TRequetesMessagerie::ParticipantsVisibles(uint32_t AMessage, uint32_t AVisiteur,
                                          TypeGenreIndividuAuteur AGenreVisiteur) const {
    TypePossessionMessage possession;
    bool passe = AGenreVisiteur != GIA_Responsable && AGenreVisiteur != GIA_Eleve;
    for (const uint32_t p : FPossessions.PossessionsDuMessage(AMessage)) {
        if (passe) break;
        FPossessions.LireExistant(p, possession);
        if (EstPersonnelOuProfesseur(possession.GenreIndividu) &&
            PeutEchanger(AVisiteur, AGenreVisiteur, possession.NumeroIndividu,
                         possession.GenreIndividu))
            passe = true;
    }

    const TypeMessage *message = FMessages.Get(AMessage);
    const bool visiteurSEcrit = message && message->NumeroEmetteur == AVisiteur &&
                                message->GenreEmetteur == AGenreVisiteur &&
                                EmetteurEstDestinataire(AMessage);
    TDicoTypeIndividuEnsemble r;
    for (const TypeGenreIndividuAuteur genre : GenresParticipantsMessage) {
        TypeEnsembleCardinal individus;
        if (passe)
            for (const uint32_t p : FPossessions.PossessionsDuMessageDeGenre(AMessage, genre)) {
                FPossessions.LireExistant(p, possession);
                const bool visiteur =
                    possession.NumeroIndividu == AVisiteur && genre == AGenreVisiteur;
                if (!visiteur &&
                    PeutEchanger(AVisiteur, AGenreVisiteur, possession.NumeroIndividu, genre))
                    individus.Add(possession.NumeroIndividu);
            }
        if (visiteurSEcrit && genre == AGenreVisiteur) individus.Add(AVisiteur);
        r.insert(genre, individus);
    }
    return r;
}

int32_t
TRequetesMessagerie::NombreParticipantsVisibles(uint32_t AMessage, uint32_t AVisiteur,
                                                TypeGenreIndividuAuteur AGenreVisiteur) const {
    return ParticipantsVisibles(AMessage, AVisiteur, AGenreVisiteur).NombreIndividus();
}

bool TRequetesMessagerie::EmetteurEstDestinataire(uint32_t AMessage) const {
    const TypeMessage *m = FMessages.Get(AMessage);
    return m && FPossessions.EstDestinataire(m->NumeroEmetteur, m->GenreEmetteur, AMessage);
}

bool TRequetesMessagerie::EstReponsePrivee(uint32_t ASource, uint32_t AReponse,
                                           int32_t ANombreSource, int32_t ANombreReponse) const {
    const TypeDiscussionMessage *lien =
        FDiscussions.Get(FDiscussions.NumeroLienEntreMessages(ASource, AReponse));
    if (!lien || lien->LienMessage == LM_Brouillon) return false;
    if (ANombreSource == -1) {
        ANombreReponse = NombreParticipants(AReponse);
        ANombreSource = NombreParticipants(ASource);
    }
    return ANombreReponse == 2 && ANombreSource > 2;
}

bool TRequetesMessagerie::EstDansEchangePrive(uint32_t AMessage,
                                              std::span<const uint32_t> APossessions) const {
    // Links a damaged file holds in a cycle would make the climb endless.
    std::unordered_set<uint32_t> vus{AMessage};
    for (uint32_t message = AMessage;;) {
        const uint32_t source = FDiscussions.MessageParent(message);
        if (source == 0 || !vus.insert(source).second) return false;
        if (std::none_of(APossessions.begin(), APossessions.end(), [&](uint32_t APossession) {
                return FPossessions.GetNumeroMessage(APossession) == source;
            }))
            return false;
        if (EstReponsePrivee(source, message)) return true;
        message = source;
    }
}

template <class F>
TCardinalDynArray
TRequetesMessagerie::PossessionsEtiqueteesParmi(const TCardinalDynArray &APossessions,
                                                TypeStatutMessage AStatut, F AGarder) const {
    TCardinalDynArray r;
    for (const uint32_t p : APossessions) {
        const TypePossessionMessage *possession = FPossessions.Get(p);
        if (!possession || !AGarder(*possession)) continue;
        const TypeMessage *message = FMessages.Get(possession->NumeroMessage);
        if (message && message->Statut == AStatut &&
            !FEtiquettesPossessions.RelationsDeLaPossession(p).isEmpty())
            r.append(p);
    }
    std::sort(r.begin(), r.end());
    return r;
}

TCardinalDynArray TRequetesMessagerie::PossessionsEtiquetees(uint32_t ANumero,
                                                             TypeGenreIndividuAuteur AGenre,
                                                             TypeStatutMessage AStatut) const {
    return PossessionsEtiqueteesParmi(FPossessions.PossessionsDeLIndividu(ANumero, AGenre), AStatut,
                                      [](const TypePossessionMessage &) { return true; });
}

TCardinalDynArray
TRequetesMessagerie::PossessionsEtiqueteesDeRole(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                                 TypeRoleIndividuMessage ARole,
                                                 TypeStatutMessage AStatut) const {
    return PossessionsEtiqueteesParmi(
        FPossessions.PossessionsDeLIndividu(ANumero, AGenre), AStatut,
        [ARole](const TypePossessionMessage &A) { return A.RoleIndividu == ARole; });
}

TCardinalDynArray TRequetesMessagerie::PossessionsNonLues(uint32_t ANumero,
                                                          TypeGenreIndividuAuteur AGenre) const {
    return PossessionsEtiqueteesParmi(FPossessions.PossessionsNonLuesDeLIndividu(ANumero, AGenre),
                                      SM_Envoye,
                                      [](const TypePossessionMessage &A) { return !A.Lu; });
}

TypeListeCardinal TRequetesMessagerie::SourcesNonPossedees(uint32_t AMessage, uint32_t ANumero,
                                                           TypeGenreIndividuAuteur AGenre) const {
    TypeEnsembleCardinal possedes;
    for (const uint32_t p : PossessionsEtiquetees(ANumero, AGenre, SM_Envoye))
        possedes.Add(FPossessions.GetNumeroMessage(p));
    TypeListeCardinal r;
    std::unordered_set<uint32_t> vus{AMessage};
    for (uint32_t source = FDiscussions.MessageParent(AMessage);
         source != 0 && !possedes.Contains(source) && vus.insert(source).second;
         source = FDiscussions.MessageParent(source))
        r.Append(source);
    return r;
}

TypeListeCardinal TRequetesMessagerie::MessagesTransferesDuMessage(uint32_t AMessage) const {
    if (!FMessages.Get(AMessage)) return {};
    // A work list in the order of a depth-first walk: each forwarded message, then what it
    // forwards. A message met again, as forwards in a cycle would bring, ends its branch.
    std::unordered_set<uint32_t> vus{AMessage};
    std::vector<uint32_t> aVisiter;
    std::vector<uint32_t> transferes;
    const auto ajouterTransferes = [&](uint32_t AMessageTransferant) {
        const TypeMessage *m = FMessages.Get(AMessageTransferant);
        if (!m) return;
        const TypeEnsembleCardinal sources =
            FDiscussions.MessagesTransferesPar(AMessageTransferant);
        for (int32_t i = sources.Count() - 1; i >= 0; --i) {
            const uint32_t f = sources.GetVal(i);
            if (ParticipantsDuMessage(f).ContainsIndividu(m->NumeroEmetteur, m->GenreEmetteur))
                aVisiter.push_back(f);
        }
    };
    ajouterTransferes(AMessage);
    while (!aVisiter.empty()) {
        const uint32_t f = aVisiter.back();
        aVisiter.pop_back();
        if (!vus.insert(f).second) continue;
        transferes.push_back(f);
        ajouterTransferes(f);
    }
    std::vector<std::pair<int64_t, uint32_t>> dates;
    dates.reserve(transferes.size());
    for (const uint32_t f : transferes)
        dates.emplace_back(Millisecondes(FMessages.DateEnvoi(f)), f);
    std::stable_sort(dates.begin(), dates.end(),
                     [](const auto &A, const auto &B) { return A.first > B.first; });
    TypeListeCardinal r;
    for (const auto &d : dates) r.Append(d.second);
    return r;
}

TDateTime TRequetesMessagerie::DateDernierSignalement(uint32_t AMessage, uint32_t ANumero,
                                                      TypeGenreIndividuAuteur AGenre) const {
    TDateTime r = 0.0;
    for (const uint32_t s : FDiscussions.SignalementsDeMessage(AMessage))
        if (const TypeMessage *m = FMessages.Get(s);
            m && m->NumeroEmetteur == ANumero && m->GenreEmetteur == AGenre)
            r = std::max(r, m->DateEnvoi);
    return r;
}

uint32_t
TRequetesMessagerie::MessageAuPlusDeParticipants(std::span<const uint32_t> APossessions) const {
    uint32_t r = 0;
    int32_t plus = -1;
    for (const uint32_t p : APossessions) {
        const uint32_t message = FPossessions.GetNumeroMessage(p);
        if (!FMessages.Get(message) || FMessages.EstBrouillon(message)) continue;
        if (const int32_t n = NombreParticipants(message); n > plus) {
            plus = n;
            r = message;
        }
    }
    return r;
}

uint32_t TRequetesMessagerie::BrouillonDeReponse(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                                 uint32_t AMessage) const {
    uint32_t r = 0;
    TDateTime derniere = 0.0;
    for (const uint32_t l : FDiscussions.LiensDepuisMessage(AMessage)) {
        const TypeDiscussionMessage *lien = FDiscussions.Get(l);
        if (!lien || lien->LienMessage != LM_Brouillon) continue;
        const TypeMessage *m = FMessages.Get(lien->NumeroMessageReponse);
        if (!m || m->NumeroEmetteur != ANumero || m->GenreEmetteur != AGenre ||
            m->Statut != SM_Brouillon)
            continue;
        if (r == 0 || m->DateCreation > derniere) {
            r = lien->NumeroMessageReponse;
            derniere = m->DateCreation;
        }
    }
    return r;
}

bool TRequetesMessagerie::EstAlerteCloturee(uint32_t AMessage) const {
    return FMessages.EstMessageDAlerte(AMessage) &&
           FAlertes.EstCloturee(FMessages.NumeroContexte(AMessage));
}

bool TRequetesMessagerie::EstMessageSupprimable(uint32_t AMessage) const {
    for (const uint32_t p : FPossessions.PossessionsDuMessage(AMessage))
        if (!FEtiquettesPossessions.RelationsDeLaPossession(p).isEmpty()) return false;
    return !FDiscussions.EstTransfere(AMessage) && !FDiscussions.EstSignale(AMessage);
}

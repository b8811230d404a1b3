#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/communication/RoleIndividuMessage.h"
#include "school/communication/StatutMessage.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"

#include <array>
#include <cstdint>
#include <span>

class TXiAlerte;
class TXiDiscussionMessage;
class TXiEleve;
class TXiEtiquetteMessage;
class TXiMessage;
class TXiPersonnel;
class TXiPossessionMessage;
class TXiProfesseur;
class TXiRelationEtiquettePossessionMessage;
class TXiResponsable;

// The genres a message's participants are counted in, in this order: the administration,
// staff, teachers, guardians and pupils. Every dictionary below holds each of them, empty or
// not, and no other.
inline constexpr std::array<TypeGenreIndividuAuteur, 5> GenresParticipantsMessage = {
    GIA_Administratif, GIA_Personnel, GIA_Professeur, GIA_Responsable, GIA_Eleve};

// What the message windows, the chat and the home page ask of the internal messaging: who
// takes part in a message and whom a person may see or answer, labels, unread messages, how
// a message sits in its conversation, whether it may go. Absent rows give false, 0 or empty
// results.
class TRequetesMessagerie : public TRequetesViVUR {
    TAV_CLASSE(TRequetesMessagerie, TRequetesViVUR)
public:
    TRequetesMessagerie(TXiMessage &AMessages, TXiPossessionMessage &APossessions,
                        TXiDiscussionMessage &ADiscussions,
                        TXiRelationEtiquettePossessionMessage &AEtiquettesPossessions,
                        TXiEtiquetteMessage &AEtiquettes, TXiPersonnel &APersonnels,
                        TXiProfesseur &AProfesseurs, TXiEleve &AEleves,
                        TXiResponsable &AResponsables, TXiAlerte &AAlertes)
        : FMessages(AMessages), FPossessions(APossessions), FDiscussions(ADiscussions),
          FEtiquettesPossessions(AEtiquettesPossessions), FEtiquettes(AEtiquettes),
          FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FEleves(AEleves),
          FResponsables(AResponsables), FAlertes(AAlertes) {}

    // By label text.
    TypeListeCardinal EtiquettesTrieesDeLaPossession(uint32_t APossession) const;
    // The same, without the system folders.
    TypeListeCardinal CategoriesDeLaPossession(uint32_t APossession) const;

    // The holders in a recipient role, and in any role.
    TDicoTypeIndividuEnsemble DestinatairesDuMessage(uint32_t AMessage) const;
    TDicoTypeIndividuEnsemble ParticipantsDuMessage(uint32_t AMessage) const;
    int32_t NombreDestinataires(uint32_t AMessage) const;
    int32_t NombreParticipants(uint32_t AMessage) const;
    // The participants the viewer may see: a guardian or a pupil only when he may write to
    // one of the staff taking part; never himself, unless he sent the message to himself.
    TDicoTypeIndividuEnsemble ParticipantsVisibles(uint32_t AMessage, uint32_t AVisiteur,
                                                   TypeGenreIndividuAuteur AGenreVisiteur) const;
    int32_t NombreParticipantsVisibles(uint32_t AMessage, uint32_t AVisiteur,
                                       TypeGenreIndividuAuteur AGenreVisiteur) const;
    // Whether individual 1 may write to individual 2.
    bool PeutEchanger(uint32_t ANumero1, TypeGenreIndividuAuteur AGenre1, uint32_t ANumero2,
                      TypeGenreIndividuAuteur AGenre2) const;
    // The sender also holds the message as a recipient.
    bool EmetteurEstDestinataire(uint32_t AMessage) const;
    // The reply narrowed a conversation of more than two to two. A source count of -1 has
    // both counts computed.
    bool EstReponsePrivee(uint32_t ASource, uint32_t AReponse, int32_t ANombreSource = -1,
                          int32_t ANombreReponse = -1) const;
    // Whether, climbing the message's sources through those the viewer holds, one is the
    // source of a private reply.
    bool EstDansEchangePrive(uint32_t AMessage, std::span<const uint32_t> APossessions) const;

    // The individual's possessions that carry a label and whose message has that status;
    // ascending.
    TCardinalDynArray PossessionsEtiquetees(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                            TypeStatutMessage AStatut) const;
    TCardinalDynArray PossessionsEtiqueteesDeRole(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                                  TypeRoleIndividuMessage ARole,
                                                  TypeStatutMessage AStatut) const;
    // The unread ones among those of sent messages.
    TCardinalDynArray PossessionsNonLues(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;

    // The message's sources, nearest first, up to the first the individual holds (labelled,
    // sent). A source met again ends the climb.
    TypeListeCardinal SourcesNonPossedees(uint32_t AMessage, uint32_t ANumero,
                                          TypeGenreIndividuAuteur AGenre) const;
    // The messages forwarded inside it, at every depth, whose forwarder took part in them;
    // latest sent first, equal dates (to the millisecond) in the order of the walk. A
    // message met again ends its branch, so none is listed twice.
    TypeListeCardinal MessagesTransferesDuMessage(uint32_t AMessage) const;
    // The latest sending date of the individual's reports on the message; 0 when none.
    TDateTime DateDernierSignalement(uint32_t AMessage, uint32_t ANumero,
                                     TypeGenreIndividuAuteur AGenre) const;
    // Drafts skipped; the first met wins a tie; 0 when none.
    uint32_t MessageAuPlusDeParticipants(std::span<const uint32_t> APossessions) const;
    // The individual's latest draft reply to the message still a draft; 0 when none.
    uint32_t BrouillonDeReponse(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                                uint32_t AMessage) const;
    bool EstAlerteCloturee(uint32_t AMessage) const;
    // No holder labels it, and it was neither forwarded nor reported.
    bool EstMessageSupprimable(uint32_t AMessage) const;

private:
    // The communication channels of a teacher or staff member: whether he accepts
    // guardians, pupils. False for anyone else and for a missing row.
    bool AccepteResponsables(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    bool AccepteEleves(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    template <class F> TDicoTypeIndividuEnsemble IndividusSelon(uint32_t AMessage, F AGarder) const;
    // Those of APossessions that AGarder keeps, labelled, whose message has the status.
    template <class F>
    TCardinalDynArray PossessionsEtiqueteesParmi(const TCardinalDynArray &APossessions,
                                                 TypeStatutMessage AStatut, F AGarder) const;

    TXiMessage &FMessages;
    TXiPossessionMessage &FPossessions;
    TXiDiscussionMessage &FDiscussions;
    TXiRelationEtiquettePossessionMessage &FEtiquettesPossessions;
    TXiEtiquetteMessage &FEtiquettes;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TXiEleve &FEleves;
    TXiResponsable &FResponsables;
    TXiAlerte &FAlertes;
};

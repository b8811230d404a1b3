/*
 * Treats the links between messages as a directed graph, each row going from a source message to
 * an answer. PourLiens is the shared walker: the source index gives a message's outgoing links,
 * the answer index its incoming ones. ReponsesSelon and SourcesSelon filter them by link kind, and
 * the transfer and report questions are built on those two. MessageParent climbs one step, which
 * the root and discussion walks repeat, and their sets of visited messages make them end even on a
 * cycle of links.
 */
#include "school/communication/DiscussionMessage.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
TypeEnsembleCardinal EnsembleDe(const std::vector<uint32_t> &ANumeros) {
    return TypeEnsembleCardinal(std::span<const uint32_t>(ANumeros.data(), ANumeros.size()));
}

// Calls AFaire on each link whose AChamp is AMessage, walking AIndex (whose first field is
// AChamp) in place: the walks read the links without gathering their numbers first.
template <class F>
void PourLiens(const TXiDiscussionMessage &ATable,
               const TIndexComparaison<TypeDiscussionMessage> &AIndex,
               uint32_t TypeDiscussionMessage::*AChamp, uint32_t AMessage, F AFaire) {
    TypeDiscussionMessage cle{};
    cle.*AChamp = AMessage;
    TParcoursIndex p;
    p.InitSurCle(AIndex, &cle, 1);
    while (p.Suivant()) {
        const TypeDiscussionMessage &lien = *ATable.Get(p.Numero);
        // AChamp leads the index, so the rows of AMessage are contiguous and the first other value
        // ends the walk.
        if (lien.*AChamp != AMessage) break;
        AFaire(lien);
    }
}
} // namespace

TXiDiscussionMessage_Base::TXiDiscussionMessage_Base(TXiMessage &AMessages)
    : TXiClientServeur(u"TXiDiscussionMessage"_s), FMessages(AMessages) {
    FIndexSourceReponse = CreerIndex(true, {u"NumeroMessageSource"_s, u"NumeroMessageReponse"_s});
    FIndexReponse = CreerIndex(false, {u"NumeroMessageReponse"_s});
    Referencements().ProposerIndex(*FIndexSourceReponse);
    Referencements().ProposerIndex(*FIndexReponse);
}

void TXiDiscussionMessage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMessageReponse"_s}, &FMessages, false);
    DeclarerReferencement({u"NumeroMessageSource"_s}, &FMessages, false);
}

uint32_t TXiDiscussionMessage::NumeroLienEntreMessages(uint32_t ASource, uint32_t AReponse) const {
    // LM_Reponse just fills the key: the index compares source and answer, so a link of any kind
    // is found.
    const TypeDiscussionMessage cle{0, ASource, AReponse, LM_Reponse};
    return FIndexSourceReponse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiDiscussionMessage::LiensVersMessage(uint32_t AMessage) const {
    return NumerosDeChamp(*FIndexReponse, &TypeDiscussionMessage::NumeroMessageReponse, AMessage);
}

TCardinalDynArray TXiDiscussionMessage::LiensDepuisMessage(uint32_t AMessage) const {
    return NumerosDeChamp(*FIndexSourceReponse, &TypeDiscussionMessage::NumeroMessageSource,
                          AMessage, 1);
}

TypeEnsembleCardinal TXiDiscussionMessage::LiensDeMessage(uint32_t AMessage) const {
    TCardinalDynArray liens = LiensDepuisMessage(AMessage);
    liens += LiensVersMessage(AMessage);
    // A message linked to itself would appear in both lists; the set keeps that link once.
    return TypeEnsembleCardinal(std::span<const uint32_t>(liens.constData(), size_t(liens.size())));
}

// Takes links of every kind, transfers and reports included, whereas ReponsesDeMessage keeps those
// EstLienDeReponse accepts.
TCardinalDynArray TXiDiscussionMessage::MessagesReponses(uint32_t AMessage) const {
    TCardinalDynArray r;
    for (const uint32_t n : LiensDepuisMessage(AMessage))
        r.append(GetArticleExistant(n)->NumeroMessageReponse);
    return r;
}

TCardinalDynArray TXiDiscussionMessage::MessagesSources(uint32_t AMessage) const {
    TCardinalDynArray r;
    for (const uint32_t n : LiensVersMessage(AMessage))
        r.append(GetArticleExistant(n)->NumeroMessageSource);
    return r;
}

template <class F>
TypeEnsembleCardinal TXiDiscussionMessage::ReponsesSelon(uint32_t AMessage, F AGarder) const {
    // Numbers are gathered in link order and become a set once, after the walk.
    std::vector<uint32_t> r;
    PourLiens(*this, *FIndexSourceReponse, &TypeDiscussionMessage::NumeroMessageSource, AMessage,
              [&](const TypeDiscussionMessage &ALien) {
                  if (AGarder(ALien.LienMessage)) r.push_back(ALien.NumeroMessageReponse);
              });
    return EnsembleDe(r);
}

template <class F>
TypeEnsembleCardinal TXiDiscussionMessage::SourcesSelon(uint32_t AMessage, F AGarder) const {
    std::vector<uint32_t> r;
    PourLiens(*this, *FIndexReponse, &TypeDiscussionMessage::NumeroMessageReponse, AMessage,
              [&](const TypeDiscussionMessage &ALien) {
                  if (AGarder(ALien.LienMessage)) r.push_back(ALien.NumeroMessageSource);
              });
    return EnsembleDe(r);
}

TypeEnsembleCardinal TXiDiscussionMessage::ReponsesDeMessage(uint32_t AMessage) const {
    return ReponsesSelon(AMessage, EstLienDeReponse);
}

uint32_t TXiDiscussionMessage::MessageParent(uint32_t AMessage) const {
    // The key (source, answer) is unique: each source comes once.
    uint32_t parent = 0, nombre = 0;
    PourLiens(*this, *FIndexReponse, &TypeDiscussionMessage::NumeroMessageReponse, AMessage,
              [&](const TypeDiscussionMessage &ALien) {
                  if (!EstLienDeReponse(ALien.LienMessage)) return;
                  parent = ALien.NumeroMessageSource;
                  ++nombre;
              });
    // Several sources leave the parent undecided: a message answering both 4 and 9 counts 2 and
    // gives 0, the same result as a message answering none.
    return nombre == 1 ? parent : 0;
}

uint32_t TXiDiscussionMessage::RacineDeDiscussion(uint32_t AMessage) const {
    std::unordered_set<uint32_t> vus{AMessage};
    uint32_t racine = AMessage;
    // insert(parent).second is false for a message already met, which stops the climb on a cycle.
    // If 5 answers 3 and 3 answers 5, starting from 5 moves racine to 3, then 5 is refused and 3
    // is returned.
    for (uint32_t parent = MessageParent(racine); parent != 0 && vus.insert(parent).second;
         parent = MessageParent(racine))
        racine = parent;
    return racine;
}

bool TXiDiscussionMessage::EstRacineDeDiscussion(uint32_t AMessage) const {
    // A message answering several sources has no parent for MessageParent, so it counts as its own
    // root.
    return RacineDeDiscussion(AMessage) == AMessage;
}

TypeEnsembleCardinal TXiDiscussionMessage::MessagesDeDiscussion(uint32_t AMessage) const {
    // A number without a row gives an empty set, not a set holding that number.
    if (!FMessages.Get(AMessage)) return {};
    std::unordered_set<uint32_t> vus;
    std::vector<uint32_t> aVisiter{AMessage}, discussion;
    while (!aVisiter.empty()) {
        const uint32_t x = aVisiter.back();
        aVisiter.pop_back();
        if (!vus.insert(x).second) continue;
        discussion.push_back(x);
        // Climbing needs a single parent, while going down takes every answer, so the result
        // depends on the starting message. If 7 answers both 4 and 9, starting from 4 reaches 7,
        // but starting from 7 reaches neither 4 nor 9.
        if (const uint32_t parent = MessageParent(x)) aVisiter.push_back(parent);
        PourLiens(*this, *FIndexSourceReponse, &TypeDiscussionMessage::NumeroMessageSource, x,
                  [&](const TypeDiscussionMessage &ALien) {
                      if (EstLienDeReponse(ALien.LienMessage))
                          aVisiter.push_back(ALien.NumeroMessageReponse);
                  });
    }
    return EnsembleDe(discussion);
}

// Follows links of all kinds in both directions, so transfers and reports join the group too.
// AMessage is put in at the start without a lookup, so a number with no links gives a set of
// itself.
TypeEnsembleCardinal TXiDiscussionMessage::MessagesConnexes(uint32_t AMessage) const {
    std::unordered_set<uint32_t> vus{AMessage};
    std::vector<uint32_t> aExplorer{AMessage}, connexes{AMessage};
    const auto ajouter = [&](uint32_t ANumero) {
        // Marking a message when it is pushed, not when it is popped, lets it enter the stack once
        // however many links lead to it.
        if (!vus.insert(ANumero).second) return;
        connexes.push_back(ANumero);
        aExplorer.push_back(ANumero);
    };
    while (!aExplorer.empty()) {
        const uint32_t x = aExplorer.back();
        aExplorer.pop_back();
        PourLiens(*this, *FIndexReponse, &TypeDiscussionMessage::NumeroMessageReponse, x,
                  [&](const TypeDiscussionMessage &ALien) { ajouter(ALien.NumeroMessageSource); });
        PourLiens(*this, *FIndexSourceReponse, &TypeDiscussionMessage::NumeroMessageSource, x,
                  [&](const TypeDiscussionMessage &ALien) { ajouter(ALien.NumeroMessageReponse); });
    }
    return EnsembleDe(connexes);
}

bool TXiDiscussionMessage::MemeDiscussion(std::span<const uint32_t> AMessages) const {
    if (AMessages.empty()) return false;
    // One discussion is built, that of the first message, and the others are tested against it. A
    // single message still needs its row to exist, since an unknown one has an empty discussion.
    const TypeEnsembleCardinal discussion = MessagesDeDiscussion(AMessages.front());
    for (const uint32_t m : AMessages)
        if (!discussion.Contains(m)) return false;
    return true;
}

TypeEnsembleCardinal TXiDiscussionMessage::TransfertsDeMessage(uint32_t AMessage) const {
    // A transfer is stored with the original as source and the forwarding message as answer, so
    // outgoing links lead to the forwards and incoming ones to the originals.
    return ReponsesSelon(AMessage, [](TypeLienMessage A) { return A == LM_Transfert; });
}

TypeEnsembleCardinal TXiDiscussionMessage::MessagesTransferesPar(uint32_t AMessage) const {
    return SourcesSelon(AMessage, [](TypeLienMessage A) { return A == LM_Transfert; });
}

bool TXiDiscussionMessage::EstTransfert(uint32_t AMessage) const {
    return !MessagesTransferesPar(AMessage).IsEmpty();
}

bool TXiDiscussionMessage::EstTransfere(uint32_t AMessage) const {
    return !TransfertsDeMessage(AMessage).IsEmpty();
}

TypeEnsembleCardinal TXiDiscussionMessage::SignalementsDeMessage(uint32_t AMessage) const {
    return ReponsesSelon(AMessage, [](TypeLienMessage A) { return A == LM_Signalement; });
}

uint32_t TXiDiscussionMessage::MessageSignale(uint32_t AMessage) const {
    const TypeEnsembleCardinal signales =
        SourcesSelon(AMessage, [](TypeLienMessage A) { return A == LM_Signalement; });
    // The reported message is given when it is unique; with two reported sources the answer is 0,
    // as with none.
    return signales.Count() == 1 ? signales.GetVal(0) : 0;
}

bool TXiDiscussionMessage::EstSignalement(uint32_t AMessage) const {
    // Relies on that uniqueness, so a message with several reported sources answers false, while
    // EstTransfert is satisfied by one source or more.
    return MessageSignale(AMessage) != 0;
}

bool TXiDiscussionMessage::EstSignale(uint32_t AMessage) const {
    return !SignalementsDeMessage(AMessage).IsEmpty();
}

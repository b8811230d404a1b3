// The messaging look-ups the home page and the message lists call once per row, on bases of
// 10,000 and 100,000 possessions (5 per message, 200 pupils holding them; each pupil has 5
// unread labelled possessions, the rest read): the possessions of a message held by one
// pupil, whether a pupil takes part, the participants of a message and a pupil's unread
// possessions. Beside them, the plainest code: the same answers from two
// std::unordered_multimap of the rows, by message and by holder.
#include "school/BaseEcoleEssai.h"

#include "school/communication/EtiquetteMessage.h"
#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/communication/RequetesMessagerie.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr uint32_t NombreIndividus = 200;
constexpr uint32_t PossessionsParMessage = 5;
// With 200 pupils this makes 1,000 unread possessions whatever the size of the base; larger bases
// only add read ones.
constexpr uint32_t NonLuesParIndividu = 5;

// The number is kept beside the row because Creer returns it, while the copy held in Possession
// still has 0 in its first field.
struct TLigne {
    uint32_t Numero;
    TypePossessionMessage Possession;
};

// Holds the same possessions twice, in the base's tables and in two multimaps, filled side by side
// by the constructor so that both sides of a comparison answer from identical data. Base must stay
// declared before the references bound to its members.
struct TPossessions {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPossessionMessage &Possessions = *Base->XiPossessionMessage;
    TRequetesMessagerie &Requetes = *Base->RequetesMessagerie;
    std::vector<uint32_t> Eleves, Messages;
    std::unordered_multimap<uint32_t, TLigne> ParMessage;
    std::unordered_multimap<uint64_t, TLigne> ParIndividu;
    std::unordered_set<uint32_t> Etiquetees;

    // Puts the kind in the upper 32 bits and the number in the lower 32, so a pupil and a person
    // of another kind with the same number get different keys.
    static uint64_t Cle(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
        return (uint64_t(AGenre) << 32) | ANumero;
    }

    explicit TPossessions(uint32_t ANombre) {
        for (uint32_t i = 0; i < NombreIndividus; ++i)
            Eleves.push_back(Base->CreerEleve(QStringLiteral("E%1").arg(i)));
        const uint32_t etiquette = Base->XiEtiquetteMessage->Creer(TypeEtiquetteMessage{
            0, OCEM_Utilisateur, QStringLiteral("Reçus"), 0, GIA_Administratif, 0, {}});
        TypeMessage m{};
        m.Statut = SM_Envoye;
        uint32_t rang = 0;
        // The division drops any remainder: 10,000 possessions give 2,000 messages and 100,000
        // give 20,000.
        for (uint32_t k = 0; k < ANombre / PossessionsParMessage; ++k) {
            const uint32_t message = Base->XiMessage->Creer(m);
            Messages.push_back(message);
            for (uint32_t j = 0; j < PossessionsParMessage; ++j, ++rang) {
                // The rank runs across messages, and holders are taken in turn by rank modulo 200.
                // Ranks 0 to 999 are unread, which goes round the pupils exactly five times; they
                // fill the first 200 messages.
                const bool nonLue = rang < NombreIndividus * NonLuesParIndividu;
                const TypePossessionMessage p{0,
                                              message,
                                              GIA_Eleve,
                                              Eleves[rang % NombreIndividus],
                                              j == 0 ? RIM_Emetteur : RIM_Destinataire,
                                              !nonLue};
                const uint32_t n = Possessions.Creer(p);
                // Only unread possessions get the label, so Etiquetees ends up holding exactly the
                // unread numbers.
                if (nonLue) {
                    Base->XiRelationEtiquettePossessionMessage->Creer(
                        TypeRelationEtiquettePossessionMessage{0, n, etiquette});
                    Etiquetees.insert(n);
                }
                ParMessage.emplace(message, TLigne{n, p});
                ParIndividu.emplace(Cle(p.NumeroIndividu, p.GenreIndividu), TLigne{n, p});
            }
        }
    }

    // The plain answers.
    std::vector<uint32_t> PourIndividu(uint32_t AMessage, uint32_t AIndividu) const {
        // Scans the five rows of the message and keeps those of the pupil. The sort is needed
        // because a multimap gives no useful order among equal keys; an unknown message gives an
        // empty range and an empty result.
        std::vector<uint32_t> r;
        const auto [debut, fin] = ParMessage.equal_range(AMessage);
        for (auto it = debut; it != fin; ++it)
            if (it->second.Possession.NumeroIndividu == AIndividu &&
                it->second.Possession.GenreIndividu == GIA_Eleve)
                r.push_back(it->second.Numero);
        std::sort(r.begin(), r.end());
        return r;
    }
    bool Participant(uint32_t AIndividu, uint32_t AMessage) const {
        const auto [debut, fin] = ParMessage.equal_range(AMessage);
        // Stops at the first matching row, and answers false when the message has no rows.
        return std::any_of(debut, fin, [&](const auto &A) {
            return A.second.Possession.NumeroIndividu == AIndividu &&
                   A.second.Possession.GenreIndividu == GIA_Eleve;
        });
    }
    std::map<TypeGenreIndividuAuteur, std::vector<uint32_t>> Participants(uint32_t AMessage) const {
        std::map<TypeGenreIndividuAuteur, std::vector<uint32_t>> r;
        // Naming each kind creates its empty list, so a kind without participants still appears in
        // the result. Below, find rather than [] leaves out holders of kinds that are not in this
        // list.
        for (const TypeGenreIndividuAuteur g : GenresParticipantsMessage) r[g];
        const auto [debut, fin] = ParMessage.equal_range(AMessage);
        for (auto it = debut; it != fin; ++it)
            if (auto g = r.find(it->second.Possession.GenreIndividu); g != r.end())
                g->second.push_back(it->second.Possession.NumeroIndividu);
        for (auto &[g, v] : r) {
            // unique removes only neighbouring duplicates, so the sort must come first. A person
            // holding several possessions of the message is then listed once.
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
        }
        return r;
    }
    std::vector<uint32_t> NonLues(uint32_t AIndividu) const {
        std::vector<uint32_t> r;
        // Scans the rows the pupil holds, not just the unread ones: 50 rows at 10,000 possessions
        // and 500 at 100,000, for the same five answers.
        const auto [debut, fin] = ParIndividu.equal_range(Cle(AIndividu, GIA_Eleve));
        for (auto it = debut; it != fin; ++it)
            if (!it->second.Possession.Lu && Etiquetees.contains(it->second.Numero))
                r.push_back(it->second.Numero);
        std::sort(r.begin(), r.end());
        return r;
    }
};

// Builds one set of data per size on first request and keeps it for the following benchmarks. The
// returned reference stays valid when another size is added, since the map owns the data through
// pointers.
TPossessions &Jeu(int64_t ANombre) {
    static std::map<int64_t, std::unique_ptr<TPossessions>> jeux;
    auto &jeu = jeux[ANombre];
    if (!jeu) jeu = std::make_unique<TPossessions>(uint32_t(ANombre));
    return *jeu;
}

// Message k and the pupil of its second possession, walking the messages.
template <class F> void Parcourir(benchmark::State &AEtat, F AFaire) {
    // Fetched before the timed loop, so the time to build the data is not counted.
    TPossessions &jeu = Jeu(AEtat.range(0));
    size_t i = 0;
    for (auto _ : AEtat) {
        const size_t k = i++ % jeu.Messages.size();
        // Repeats the constructor's rule for holders and must change with it: message 3 has ranks
        // 15 to 19, so its second holder is pupil 16; message 40 gives 201 % 200 = 1. The pupil
        // asked about therefore always holds a possession of the message.
        const uint32_t eleve = jeu.Eleves[(k * PossessionsParMessage + 1) % NombreIndividus];
        AFaire(jeu, jeu.Messages[k], eleve);
    }
}

void BM_PossessionsDuMessagePourIndividu(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t M, uint32_t E) {
        benchmark::DoNotOptimize(J.Possessions.PossessionsDuMessagePourIndividu(M, E, GIA_Eleve));
    });
}
void BM_PossessionsDuMessagePourIndividu_MultimapStd(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t M, uint32_t E) {
        benchmark::DoNotOptimize(J.PourIndividu(M, E));
    });
}
void BM_EstParticipant(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t M, uint32_t E) {
        benchmark::DoNotOptimize(J.Possessions.EstParticipant(E, GIA_Eleve, M));
    });
}
// The pupil passed in does take part, so this times positive answers only.
void BM_EstParticipant_MultimapStd(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t M, uint32_t E) {
        benchmark::DoNotOptimize(J.Participant(E, M));
    });
}
void BM_ParticipantsDuMessage(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t M, uint32_t) {
        benchmark::DoNotOptimize(J.Requetes.ParticipantsDuMessage(M));
    });
}
void BM_ParticipantsDuMessage_MultimapStd(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t M, uint32_t) {
        benchmark::DoNotOptimize(J.Participants(M));
    });
}
// The message is ignored here. The pupils asked about come from (5k + 1) % 200, so the walk cycles
// over 40 of them: 1, 6, 11 and so on up to 196.
void BM_PossessionsNonLues(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t, uint32_t E) {
        benchmark::DoNotOptimize(J.Requetes.PossessionsNonLues(E, GIA_Eleve));
    });
}
void BM_PossessionsNonLues_MultimapStd(benchmark::State &AEtat) {
    Parcourir(AEtat, [](TPossessions &J, uint32_t, uint32_t E) {
        benchmark::DoNotOptimize(J.NonLues(E));
    });
}

// Registers a function at both sizes; the argument reaches Jeu through range(0) in Parcourir.
#define TAV_BENCH_POSSESSIONS(F) BENCHMARK(F)->Arg(10000)->Arg(100000)
TAV_BENCH_POSSESSIONS(BM_PossessionsDuMessagePourIndividu);
TAV_BENCH_POSSESSIONS(BM_PossessionsDuMessagePourIndividu_MultimapStd);
TAV_BENCH_POSSESSIONS(BM_EstParticipant);
TAV_BENCH_POSSESSIONS(BM_EstParticipant_MultimapStd);
TAV_BENCH_POSSESSIONS(BM_ParticipantsDuMessage);
TAV_BENCH_POSSESSIONS(BM_ParticipantsDuMessage_MultimapStd);
TAV_BENCH_POSSESSIONS(BM_PossessionsNonLues);
TAV_BENCH_POSSESSIONS(BM_PossessionsNonLues_MultimapStd);

} // namespace

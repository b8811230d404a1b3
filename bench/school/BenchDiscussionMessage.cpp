// The walks of the message discussions over 20,000 links forming 2,000 discussions of 11
// messages (message i links to message (i - 1) / 2 of its discussion, messages 5 and 10 as
// forwards, so a discussion holds 9 messages): the discussion of a leaf and its root, as the
// messaging windows ask them for each message shown. Beside it, the plainest code: the same
// walks over two std::unordered_multimap of the links (by source and by answer).
#include "school/BaseEcoleEssai.h"

#include "school/communication/DiscussionMessage.h"
#include "school/communication/LienMessage.h"
#include "school/communication/Message.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr uint32_t NombreDiscussions = 2000;
constexpr uint32_t MessagesParDiscussion = 11; // 10 links each

struct TLien {
    uint32_t Autre;
    TypeLienMessage Lien;
};

struct TDiscussions {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDiscussionMessage &Discussions = *Base->XiDiscussionMessage;
    std::vector<uint32_t> Feuilles; // an answer four links below the root, in each discussion
    std::unordered_multimap<uint32_t, TLien> ParSource, ParReponse;

    // Checked writes, which hand out the identifiers the unique ident key needs.
    TDiscussions() {
        TypeMessage m{};
        for (uint32_t d = 0; d < NombreDiscussions; ++d) {
            std::vector<uint32_t> messages;
            for (uint32_t i = 0; i < MessagesParDiscussion; ++i) {
                messages.push_back(Base->XiMessage->Creer(m));
                if (i == 0) continue;
                const uint32_t source = messages[(i - 1) / 2];
                const TypeLienMessage lien = i % 5 == 0 ? LM_Transfert : LM_Reponse;
                Discussions.Creer(TypeDiscussionMessage{0, source, messages[i], lien});
                ParSource.emplace(source, TLien{messages[i], lien});
                ParReponse.emplace(messages[i], TLien{source, lien});
            }
            Feuilles.push_back(messages[9]);
        }
    }

    // The plain walks.
    uint32_t Parent(uint32_t AMessage) const {
        uint32_t parent = 0, nombre = 0;
        const auto [debut, fin] = ParReponse.equal_range(AMessage);
        for (auto it = debut; it != fin; ++it)
            if (EstLienDeReponse(it->second.Lien) && it->second.Autre != parent) {
                parent = it->second.Autre;
                ++nombre;
            }
        return nombre == 1 ? parent : 0;
    }
    uint32_t Racine(uint32_t AMessage) const {
        std::unordered_set<uint32_t> vus{AMessage};
        uint32_t racine = AMessage;
        for (uint32_t p = Parent(racine); p != 0 && vus.insert(p).second; p = Parent(racine))
            racine = p;
        return racine;
    }
    std::vector<uint32_t> Discussion(uint32_t AMessage) const {
        std::unordered_set<uint32_t> vus;
        std::vector<uint32_t> aVisiter{AMessage}, r;
        while (!aVisiter.empty()) {
            const uint32_t x = aVisiter.back();
            aVisiter.pop_back();
            if (!vus.insert(x).second) continue;
            r.push_back(x);
            if (const uint32_t p = Parent(x)) aVisiter.push_back(p);
            const auto [debut, fin] = ParSource.equal_range(x);
            for (auto it = debut; it != fin; ++it)
                if (EstLienDeReponse(it->second.Lien)) aVisiter.push_back(it->second.Autre);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
};

TDiscussions &Jeu() {
    static TDiscussions jeu;
    return jeu;
}

void BM_MessagesDeDiscussion(benchmark::State &AEtat) {
    TDiscussions &j = Jeu();
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(j.Discussions.MessagesDeDiscussion(j.Feuilles[i]));
        i = (i + 1) % j.Feuilles.size();
    }
}
BENCHMARK(BM_MessagesDeDiscussion);

void BM_MessagesDeDiscussion_MultimapStd(benchmark::State &AEtat) {
    TDiscussions &j = Jeu();
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(j.Discussion(j.Feuilles[i]));
        i = (i + 1) % j.Feuilles.size();
    }
}
BENCHMARK(BM_MessagesDeDiscussion_MultimapStd);

void BM_RacineDeDiscussion(benchmark::State &AEtat) {
    TDiscussions &j = Jeu();
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(j.Discussions.RacineDeDiscussion(j.Feuilles[i]));
        i = (i + 1) % j.Feuilles.size();
    }
}
BENCHMARK(BM_RacineDeDiscussion);

void BM_RacineDeDiscussion_MultimapStd(benchmark::State &AEtat) {
    TDiscussions &j = Jeu();
    size_t i = 0;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(j.Racine(j.Feuilles[i]));
        i = (i + 1) % j.Feuilles.size();
    }
}
BENCHMARK(BM_RacineDeDiscussion_MultimapStd);

} // namespace

#include "core/reseau/MoteurHttp.h"

#include <curl/curl.h>

TMoteurHttp::TMoteurHttp() : FMulti(curl_multi_init()) {
    FThread = std::thread([this] { Boucler(); });
}

TMoteurHttp::~TMoteurHttp() {
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        FArret = true;
    }
    curl_multi_wakeup(FMulti);
    FThread.join();
    for (CURL *h : FActifs) curl_multi_remove_handle(FMulti, h);
    curl_multi_cleanup(FMulti);
}

void TMoteurHttp::Demarrer(CURL *AHandle) { Poster(TOperation::Demarrer, AHandle); }

void TMoteurHttp::Liberer(CURL *AHandle) { Poster(TOperation::Liberer, AHandle); }

void TMoteurHttp::Poster(TOperation AOperation, CURL *AHandle) {
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        FCommandes.push_back({AOperation, AHandle});
    }
    curl_multi_wakeup(FMulti);
}

void TMoteurHttp::Retirer(CURL *AHandle) {
    if (FActifs.erase(AHandle)) curl_multi_remove_handle(FMulti, AHandle);
}

namespace {
TTransfertMoteurHttp *Transfert(CURL *AHandle) {
    char *p = nullptr;
    curl_easy_getinfo(AHandle, CURLINFO_PRIVATE, &p);
    return reinterpret_cast<TTransfertMoteurHttp *>(p);
}
} // namespace

void TMoteurHttp::Boucler() {
    std::vector<TCommande> commandes;
    for (;;) {
        bool arret;
        {
            const std::lock_guard<std::mutex> verrou(FVerrou);
            commandes.swap(FCommandes);
            arret = FArret;
        }
        for (const TCommande &c : commandes) {
            Retirer(c.Handle);
            if (c.Operation == TOperation::Liberer) {
                Transfert(c.Handle)->PoigneeLiberee();
                continue;
            }
            const CURLMcode r = curl_multi_add_handle(FMulti, c.Handle);
            if (r == CURLM_OK)
                FActifs.insert(c.Handle);
            else
                Transfert(c.Handle)->TransfertTermine(CURLE_FAILED_INIT);
        }
        commandes.clear();
        if (arret) return;
        int actifs = 0;
        curl_multi_perform(FMulti, &actifs);
        int restants = 0;
        while (CURLMsg *m = curl_multi_info_read(FMulti, &restants)) {
            if (m->msg != CURLMSG_DONE) continue;
            // The message does not outlive the removal.
            CURL *h = m->easy_handle;
            const CURLcode code = m->data.result;
            Retirer(h);
            Transfert(h)->TransfertTermine(code);
        }
        curl_multi_poll(FMulti, nullptr, 0, 1000, nullptr);
    }
}

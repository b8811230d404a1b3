/*
 * Runs libcurl transfers on one thread: callers queue commands under FVerrou and wake the loop,
 * which applies them, lets libcurl work, reports the ended transfers and sleeps. FActifs and
 * FConnus belong to that thread and need no lock. Once Arreter has set FArret, Terminer settles
 * what is left, and Poster then answers later calls itself.
 */
#include "core/reseau/MoteurHttp.h"

#include <curl/curl.h>

TMoteurHttp::TMoteurHttp() : FMulti(curl_multi_init()) {
    // Started in the body, when the members Boucler uses are all constructed.
    FThread = std::thread([this] { Boucler(); });
}

TMoteurHttp::~TMoteurHttp() {
    Arreter();
    curl_multi_cleanup(FMulti);
}

void TMoteurHttp::Arreter() {
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        // After an explicit stop, the destructor's own call ends here, the thread being joined
        // already.
        if (FArret) return;
        FArret = true;
    }
    curl_multi_wakeup(FMulti);
    FThread.join();
}

void TMoteurHttp::Demarrer(CURL *AHandle) { Poster(TOperation::Demarrer, AHandle); }

void TMoteurHttp::Liberer(CURL *AHandle) { Poster(TOperation::Liberer, AHandle); }

namespace {
// The cast is unchecked: CURLOPT_PRIVATE must hold a TTransfertMoteurHttp pointer, converted to
// that base before it was stored.
TTransfertMoteurHttp *Transfert(CURL *AHandle) {
    char *p = nullptr;
    curl_easy_getinfo(AHandle, CURLINFO_PRIVATE, &p);
    return reinterpret_cast<TTransfertMoteurHttp *>(p);
}
} // namespace

void TMoteurHttp::Poster(TOperation AOperation, CURL *AHandle) {
    {
        std::unique_lock<std::mutex> verrou(FVerrou);
        if (FArret) {
            // The engine's thread may still be letting go of this handle: after it.
            FFin.wait(verrou, [this] { return FTermine; });
        } else {
            FCommandes.push_back({AOperation, AHandle});
            verrou.unlock();
            curl_multi_wakeup(FMulti);
            return;
        }
    }
    // The lock is released by now, so the callback may call the engine again.
    if (AOperation == TOperation::Demarrer)
        Transfert(AHandle)->TransfertTermine(CURLE_ABORTED_BY_CALLBACK);
    else
        Transfert(AHandle)->PoigneeLiberee();
}

void TMoteurHttp::Retirer(CURL *AHandle) {
    if (FActifs.erase(AHandle)) curl_multi_remove_handle(FMulti, AHandle);
}

void TMoteurHttp::Boucler() {
    std::vector<TCommande> commandes;
    for (;;) {
        bool arret;
        {
            // Queue and flag are read under one lock, and Poster queues nothing once FArret is
            // set: a batch read with the flag is the last.
            const std::lock_guard<std::mutex> verrou(FVerrou);
            commandes.swap(FCommandes);
            arret = FArret;
        }
        if (arret) {
            Terminer(commandes);
            return;
        }
        for (const TCommande &c : commandes) {
            // Starting a running handle thus restarts it, with no TransfertTermine for the dropped
            // run.
            Retirer(c.Handle);
            if (c.Operation == TOperation::Liberer) {
                FConnus.erase(c.Handle);
                Transfert(c.Handle)->PoigneeLiberee();
                continue;
            }
            FConnus.insert(c.Handle);
            const CURLMcode r = curl_multi_add_handle(FMulti, c.Handle);
            if (r == CURLM_OK)
                FActifs.insert(c.Handle);
            else
                Transfert(c.Handle)->TransfertTermine(CURLE_FAILED_INIT);
        }
        commandes.clear();
        int actifs = 0;
        curl_multi_perform(FMulti, &actifs);
        int restants = 0;
        while (CURLMsg *m = curl_multi_info_read(FMulti, &restants)) {
            if (m->msg != CURLMSG_DONE) continue;
            // The message does not outlive the removal.
            CURL *h = m->easy_handle;
            const CURLcode code = m->data.result;
            // Taken out before the callback, which may then change the handle or start it again.
            Retirer(h);
            Transfert(h)->TransfertTermine(code);
        }
        // A wake-up sent before this wait begins ends it at once, so a command queued meanwhile
        // does not wait the full second.
        curl_multi_poll(FMulti, nullptr, 0, 1000, nullptr);
    }
}

void TMoteurHttp::Terminer(const std::vector<TCommande> &ADernieres) {
    // A waiting request would otherwise wait for ever, and its release find no engine.
    std::unordered_set<CURL *> aFinir;
    // Replayed in order: a start followed by a release of the same handle leaves aFinir without
    // it, so its owner gets PoigneeLiberee alone.
    for (const TCommande &c : ADernieres) {
        Retirer(c.Handle);
        if (c.Operation == TOperation::Liberer) {
            FConnus.erase(c.Handle);
            aFinir.erase(c.Handle);
            Transfert(c.Handle)->PoigneeLiberee();
        } else {
            FConnus.insert(c.Handle);
            aFinir.insert(c.Handle);
        }
    }
    for (CURL *h : FActifs) {
        // Not through Retirer, whose erase would invalidate this loop's iterator.
        curl_multi_remove_handle(FMulti, h);
        aFinir.insert(h);
    }
    FActifs.clear();
    for (CURL *h : aFinir) Transfert(h)->TransfertTermine(CURLE_ABORTED_BY_CALLBACK);
    for (CURL *h : FConnus) Transfert(h)->PoigneeLiberee();
    FConnus.clear();
    {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        FTermine = true;
    }
    FFin.notify_all();
}

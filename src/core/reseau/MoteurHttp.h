#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

typedef void CURL;
typedef void CURLM;

// What the engine tells the owner of a transfer, on the engine's thread. The transfer's
// handle carries it as CURLOPT_PRIVATE.
class TTransfertMoteurHttp {
public:
    // The transfer ended (ACodeCurl, a CURLcode) and the engine let go of the handle: until
    // the next Demarrer only its owner touches it.
    virtual void TransfertTermine(int ACodeCurl) = 0;
    // After Liberer: the engine will never touch the handle again.
    virtual void PoigneeLiberee() = 0;

protected:
    ~TTransfertMoteurHttp() = default;
};

// libcurl's multi interface driven by one thread of its own. Other threads only post
// commands; every libcurl callback of the transfers runs on the engine's thread. Requests
// share the engine with its owner, so that one outliving the engine's stop still reaches it.
class TMoteurHttp {
public:
    TMoteurHttp();
    ~TMoteurHttp();
    TMoteurHttp(const TMoteurHttp &) = delete;
    TMoteurHttp &operator=(const TMoteurHttp &) = delete;

    // Any thread: (re)starts the transfer of AHandle, whose options its owner has set.
    void Demarrer(CURL *AHandle);
    // Any thread: drops the transfer, running or not; PoigneeLiberee follows.
    void Liberer(CURL *AHandle);
    // Any thread but the engine's: every running or pending transfer ends with a failure and
    // every handle started and not yet freed gets PoigneeLiberee. After it, Demarrer fails
    // and Liberer lets go at once, on the caller's thread, without the engine's.
    void Arreter();

private:
    enum class TOperation { Demarrer, Liberer };
    struct TCommande {
        TOperation Operation;
        CURL *Handle;
    };

    void Poster(TOperation AOperation, CURL *AHandle);
    void Boucler();
    void Retirer(CURL *AHandle);
    void Terminer(const std::vector<TCommande> &ADernieres);

    CURLM *FMulti;
    std::mutex FVerrou;
    std::condition_variable FFin;
    std::vector<TCommande> FCommandes;
    bool FArret = false;
    // The engine's thread has let go of every handle.
    bool FTermine = false;
    // The engine thread's own.
    std::unordered_set<CURL *> FActifs;
    // Started and not yet freed.
    std::unordered_set<CURL *> FConnus;
    std::thread FThread;
};

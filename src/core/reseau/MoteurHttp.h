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
// commands; every libcurl callback of the transfers runs on the engine's thread.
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

private:
    enum class TOperation { Demarrer, Liberer };
    struct TCommande {
        TOperation Operation;
        CURL *Handle;
    };

    void Poster(TOperation AOperation, CURL *AHandle);
    void Boucler();
    void Retirer(CURL *AHandle);

    CURLM *FMulti;
    std::mutex FVerrou;
    std::vector<TCommande> FCommandes;
    bool FArret = false;
    // The engine thread's own.
    std::unordered_set<CURL *> FActifs;
    std::thread FThread;
};

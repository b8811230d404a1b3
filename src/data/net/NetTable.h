#pragma once

#include "data/net/NetDonnee.h"
#include "data/net/SerialisateurArticle.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <QString>

#include <memory>

struct IChiffreur;
struct TDescriptionEnregistrement;

// The stored record of a table: its serialiser, one stored-record buffer reused for
// every article, and, for an encrypted table, the cipher and the byte buffer that each
// record goes through alone (AES-128 CBC, PKCS#7, every record from the same vector).
class TCustomNetTable : public TCustomNetDonnee {
    TAV_CLASSE(TCustomNetTable, TCustomNetDonnee)
public:
    // ACle, AVecteur: 16 bytes each, as GUID texts; used only when AChiffre.
    TCustomNetTable(const TDescriptionEnregistrement *ANet, bool AChiffre, const QString &ACle,
                    const QString &AVecteur);
    ~TCustomNetTable() override;
    void Destroy() override;

    bool EstChiffre() const { return FChiffre; }
    const TSerialisateurArticle &Serialisateur() const { return *FSerialisateur; }
    void *Tampon() const { return FTampon; }
    const TDescriptionEnregistrement *DescriptionNet() const { return FDescriptionNet; }

    // One stored record from or into the buffer. Encrypted: a byte block (u32 length, then
    // the bytes); a block that does not decrypt fails with EExceptionLectureFichier
    // naming the table.
    virtual void LireArticleNet(IFormatter *AFormateur);
    virtual void EcrireArticleNet(IFormatter *AFormateur);

private:
    const TDescriptionEnregistrement *FDescriptionNet;
    std::unique_ptr<TSerialisateurArticle> FSerialisateur;
    void *FTampon = nullptr;
    bool FChiffre;
    QByteArray FVecteur;
    std::unique_ptr<TMemoryStream> FFlux;
    TObjetPossede<TBinaryFormatter> FFormateur;
    TPtr<IChiffreur> FChiffreur;
};

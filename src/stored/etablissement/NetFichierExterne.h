#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"

#include "school/etablissement/FichierExterne.h"

#include "data/net/NetXiTransType.h"

#include <QString>

#include <cstdint>

// "FICHIEREXTERNE": the files kept beside the base, every field copied. The relative path is
// kept as stored ("\" and all): only TXiFichierExterne's join ever turns it into a place on disk,
// and it refuses a path that leaves the kind's folder.
struct TypeNetFichierExterneCP {
    uint32_t Ident;
    uint32_t Genre;
    QString CheminRelatif;
    int64_t Taille;
    QString Checksum;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFichierExterneCP, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(CheminRelatif), TAV_CHAMP(Taille), TAV_CHAMP(Checksum))

// The stored form every product of the line shares. Once the table of a base in the program's
// version is read, the external-file service brings the files on disk back to the rows read
// (unless the base's options say not to); without the service there is nothing to bring back.
class TNetFichierExterneCP : public TNetXiTransType<TypeFichierExterne, TypeNetFichierExterneCP> {
    TAV_CLASSE(TNetFichierExterneCP, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;
    TPtr<IErreur> TraiterConvertisseursPostTable() override;
    // The option bit that keeps the files on disk as they are.
    static constexpr uint32_t KOptionSansRetourFichiers = 0x80;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFichierExterneCP &ANet,
                            TypeFichierExterne &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFichierExterne &AArticle,
                          TypeNetFichierExterneCP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetFichierExterne : public TNetFichierExterneCP {
    TAV_CLASSE(TNetFichierExterne, TNetFichierExterneCP)
public:
    using TNetFichierExterneCP::TNetFichierExterneCP;
};

// Makes no row: it hands the table the full path the base file had when the stored forms were
// made (none without a file), whose folder holds the files.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiauxDizudo)
public:
    TGestionnaireArticlesInitiauxFichiersExternes(TBaseXi *ABase, const QString &ACheminBase)
        : TGestionnaireArticlesInitiauxDizudo(ABase, QStringLiteral("FICHIEREXTERNE")),
          FCheminBase(ACheminBase) {}
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
    QString FCheminBase;
};

// Stored from 20 in a Dizudo base, from 16 in a Tav base, from 11 in a Dorvane base, always in
// the others; the manager is declared in every base.
struct TInstanciateurFichierExterne {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

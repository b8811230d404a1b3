#pragma once

// A stored base with its file, for the base file's tests and benchmarks: the test base's
// classes, pupils (encrypted, two references to the classes by identifier) and publications
// (referring to each other), and one stand-in parameter block in the "PARAM" section.

#include "data/base/BaseEssai.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/fichier/FichierNetBase.h"
#include "data/fichier/ListeNetFormatterClass.h"

#include "data/fichier/NetBaseTrans.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"

#include "core/systeme/InformationApplication.h"

#include <QString>

class TInformationApplicationEssai : public TObjetInterfacable, public IInformationApplication {
    TAV_INTERFACES(TInformationApplicationEssai, TObjetInterfacable, IInformationApplication)
public:
    explicit TInformationApplicationEssai(QList<uint32_t> AVersion = {2017, 0, 2, 10})
        : TObjetInterfacable(true), FVersion(std::move(AVersion)) {}
    QList<uint32_t> Version() override { return FVersion; }
    QString LibelleVersion() override { return {}; }
    QString NomDossierProduit() override { return {}; }
    QString NomDossierApplication(uint8_t, TypeNiveauDossierSpecial) override { return {}; }
    TypePaysDistribution PaysDistribution() override { return FRANCE; }
    TypeProduitOrlek Produit() override { return PKV_TAV; }
    TypeGenreApplicationOrlek GenreApplication() override { return GAI_Client; }

private:
    QList<uint32_t> FVersion;
};

// Before 2017 the classes read through a layout of their own, which never writes.
class TNetBaseFichierEssai : public TNetBaseTrans {
public:
    void CreerNetXis() override;
    TNetXi *Classes = nullptr, *Eleves = nullptr, *Publications = nullptr;
    QStringList Etapes; // the base's own steps, in their order
    TypeGenreApplicationOrlek Genre = GAI_Indefini;
    TypeGenreApplicationOrlek GenreApplication() const override { return Genre; }
    bool Extension = false;
    bool OffreExtension() const override { return Extension; }
    void ApresLectureEntete() override { Etapes.append(QStringLiteral("ApresLectureEntete")); }
    void AvantLectureDonnees() override { Etapes.append(QStringLiteral("AvantLectureDonnees")); }
    // A pupil of this name cannot be written.
    QString EleveNonEcrit;
    // What the version check before a reading answers.
    int32_t ReponseVersion = 0;
    int32_t ControlerVersionAvantLecture(TPtr<IErreur> &AResultat, uint8_t, const TypeVersion &,
                                         TypeProduitOrlek) override;
};

// The "PARAM" section holds one text and one number.
class TFichierNetBaseEssai : public TFichierNetBase {
public:
    using TFichierNetBase::TFichierNetBase;
    void LireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;
    void EcrireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;
    QString Texte = QStringLiteral("bloc");
    uint32_t Valeur = 7;
};

// A base, its stored base and its file, the stored tables registered in the file.
// With ABlocs, the school base's container and two parameter blocks (the base's and a second
// one) in "PARAM"; otherwise the stand-in section.
struct TBaseFichier {
    TPtr<TBaseXiEssai> Base = Creer<TBaseXiEssai>();
    TPtr<TNetBaseFichierEssai> Net = Creer<TNetBaseFichierEssai>();
    TPtr<TParametresHoraire> Second = Creer<TParametresHoraire>();
    TPtr<TFichierNetBase> Fichier;
    explicit TBaseFichier(const QString &ANomFichier = QString(),
                          QList<uint32_t> AVersion = {2017, 0, 2, 10}, bool ABlocs = false);
    TFichierNetBaseEssai *Essai() const {
        return static_cast<TFichierNetBaseEssai *>(Fichier.get());
    }
    ~TBaseFichier();
    TBaseFichier(const TBaseFichier &) = delete;
    TBaseFichier &operator=(const TBaseFichier &) = delete;

    // Creates the file (mode 2) and writes the base into it; the errors, as text.
    QString Enregistrer();
    // Opens the file in AMode and reads it; the errors, as text.
    QString Charger(uint8_t AMode = GOF_LectureEcriture);
    // A transaction of the base's store.
    TPtr<ITransactionBase> Debuter() const;
};

// Classes, pupils and publications: ANombre rows in all, the pupils half of them.
void RemplirBase(TBaseXiEssai &ABase, int32_t ANombre);
// The rows of the three tables, one line each, identifiers and references by identifier.
QStringList ContenuBase(TBaseXiEssai &ABase);

/*
 * Defines the stored layouts of a homework and the classes that turn them into the article held in
 * memory. Each layout is a plain record followed by a description of its fields. The current one
 * is copied through a shared template, while the two older ones override ConvertirDepuisNet to
 * supply what they lack. For the oldest, that row conversion cannot settle who the homework is
 * for, so a converter completes it once the pupil links are available.
 */
#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/cahierdetextes/TravailAFaire.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

#include <cstdint>

// "TRAVAILAFAIRE": a homework, every field copied; no reference.
struct TypeNetTravailAFaire {
    uint32_t Ident;
    TDateTime Date;
    QString Libelle;
    QString Titre;
    TypeNiveauDifficulte NiveauDifficulte;
    TypeDuree Duree;
    TypeGenreRenduTAF GenreRendu;
    bool PourTous;
    bool AvecMiseEnForme;
    QString DataLienKiosque;
};
// Names the fields in the order of the struct, so a field added there has to be added here too.
// The date goes through its own macro, unlike the other fields.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTravailAFaire, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Titre), TAV_CHAMP(NiveauDifficulte),
                             TAV_CHAMP(Duree), TAV_CHAMP(GenreRendu), TAV_CHAMP(PourTous),
                             TAV_CHAMP(AvecMiseEnForme), TAV_CHAMP(DataLienKiosque))

// Below 2017: no kiosk link.
struct TypeNetTravailAFaireAvant2017 {
    // The same fields in the same order as the current layout, short of the last one,
    // DataLienKiosque.
    uint32_t Ident;
    TDateTime Date;
    QString Libelle;
    QString Titre;
    TypeNiveauDifficulte NiveauDifficulte;
    TypeDuree Duree;
    TypeGenreRenduTAF GenreRendu;
    bool PourTous;
    bool AvecMiseEnForme;
};
// Describes the old layout as it was stored; a field added to the current record does not belong
// here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTravailAFaireAvant2017, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Titre), TAV_CHAMP(NiveauDifficulte),
                             TAV_CHAMP(Duree), TAV_CHAMP(GenreRendu), TAV_CHAMP(PourTous),
                             TAV_CHAMP(AvecMiseEnForme))

// Below 27: a kind of homework no longer kept, and none of the later settings.
struct TypeNetTravailAFaireAvant27 {
    uint32_t Ident;
    TDateTime Date;
    QString Libelle;
    // Stays in the record because old bases hold it between the text and the title, though the
    // conversion does not carry it into the article.
    uint32_t GenreTAF;
    QString Titre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTravailAFaireAvant27, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Libelle), TAV_CHAMP(GenreTAF), TAV_CHAMP(Titre))

struct TCopieTravailAFaireVuz {
    // Works for any two types that share these field names, so one body can serve reading and
    // writing. A field left out here would keep whatever the target already held, without any
    // error.
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        AVers.Ident = ADe.Ident;
        AVers.Date = ADe.Date;
        AVers.Libelle = ADe.Libelle;
        AVers.Titre = ADe.Titre;
        AVers.NiveauDifficulte = ADe.NiveauDifficulte;
        AVers.Duree = ADe.Duree;
        AVers.GenreRendu = ADe.GenreRendu;
        AVers.PourTous = ADe.PourTous;
        AVers.AvecMiseEnForme = ADe.AvecMiseEnForme;
        AVers.DataLienKiosque = ADe.DataLienKiosque;
    }
};

// Needs no conversion of its own: the base class receives the article type, the stored type and
// the copy to apply between them.
class TNetTravailAFaire
    : public TNetCopieVuz<TypeTravailAFaire, TypeNetTravailAFaire, TCopieTravailAFaireVuz> {
    TAV_CLASSE(TNetTravailAFaire, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// Overrides the conversion from the stored row and none towards it, as this layout serves older
// bases.
class TNetTravailAFaireAvant2017
    : public TNetViVurTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireAvant2017> {
    TAV_CLASSE(TNetTravailAFaireAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Leaves AErreurs and AOption unused: a plain copy has no reference to resolve.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetTravailAFaireAvant2017 &ANet,
                            TypeTravailAFaire &AArticle, uint8_t AOption) override;
};

// The text then carried formatting; who the homework is for is settled after the reading.
class TNetTravailAFaireAvant27
    : public TNetViVurTypeAncien<TypeTravailAFaire, TypeNetTravailAFaireAvant27> {
    TAV_CLASSE(TNetTravailAFaireAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Sets PourTous to false for every row; the converter declared below corrects it.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetTravailAFaireAvant27 &ANet,
                            TypeTravailAFaire &AArticle, uint8_t AOption) override;
};

// Below 27 a homework named its pupils one by one: it is for everyone when it names none, or
// exactly the pupils of its lesson.
class TConvertisseurTravailAFaireAvant27 : public TObjetInterfacable,
                                           public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurTravailAFaireAvant27, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    // ABase may be null, since it comes from a dynamic_cast; the test is left to
    // TraiterPostLecture.
    explicit TConvertisseurTravailAFaireAvant27(TBaseViVur *ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Has to run once both the homeworks and their pupil links are read. With the links still
    // unread, a homework would seem to name no pupil and be marked as for everyone.
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    // A plain pointer that the converter does not delete; the base has to live until the
    // processing after the reading is done.
    TBaseViVur *FBase;
};

// Stored from 20 in Dizudo and timetable bases, always in the others.
struct TInstanciateurTravailAFaire {
    // Can return null when no table is created; the converter is then not registered either.
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

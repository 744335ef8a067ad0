-- Company data: the template every company database is copied from.
-- Columns stand in the order the program's statements list them, which is
-- also the order "SELECT *" gives them to the lists.
-- The database's default character set is UTF8. The debtor names alone use
-- WIN1254, the character set that offers the Turkish collation PXW_TURK the
-- debtor list is sorted by. A new debtor row is posted empty before it is
-- filled, so no column but the key is mandatory anywhere.
-- The trail of changes, ISLEM_GECMISI with a trigger on each table, is added
-- after this script by the program, which writes the triggers from the
-- tables' columns (AuditTrailSchema); so are the triggers that step SURUM,
-- the row version of the tables several desks edit (RowVersionSchema).

CREATE SEQUENCE GEN_BORCLU_ID;
CREATE SEQUENCE GEN_SENET_BORCLU_ID;
CREATE SEQUENCE GEN_SENET_TUTAR_ID;
CREATE SEQUENCE GEN_SENET_TAHSILAT_ID;
CREATE SEQUENCE GEN_SENET_AYAR_ID;
CREATE SEQUENCE GEN_TANIMLAR_ID;

-- Debtor cards: frequently used debtors a note debtor can be filled from.
CREATE TABLE BORCLU (
    ID            INTEGER NOT NULL,
    BORCLU        VARCHAR(100) CHARACTER SET WIN1254,
    OZEL_KOD      VARCHAR(50),
    ADRES_1       VARCHAR(150),
    ADRES_2       VARCHAR(150),
    VERGI_DAIRESI VARCHAR(100),
    VERGI_NO      VARCHAR(20),
    TC_NO         VARCHAR(20),
    TELEFON_1     VARCHAR(20),
    TELEFON_3     VARCHAR(20),
    TELEFON_2     VARCHAR(20),
    NOTLAR        BLOB SUB_TYPE TEXT,
    SURUM         INTEGER,
    CONSTRAINT PK_BORCLU PRIMARY KEY (ID)
);

CREATE TABLE SENET_BORCLU (
    ID               INTEGER NOT NULL,
    BORCLU_ID        INTEGER,
    BORCLU           VARCHAR(100) CHARACTER SET WIN1254,
    ADRES_1          VARCHAR(150),
    ADRES_2          VARCHAR(150),
    VERGI_DAIRESI    VARCHAR(100),
    VERGI_NO         VARCHAR(20),
    TC_NO            VARCHAR(20),
    TELEFON_1        VARCHAR(20),
    TELEFON_3        VARCHAR(20),
    TELEFON_2        VARCHAR(20),
    KEFIL            VARCHAR(100),
    KEFIL_ADRES_1    VARCHAR(150),
    KEFIL_ADRES_2    VARCHAR(150),
    KEFIL_TELEFON_1  VARCHAR(20),
    KEFIL_TELEFON_2  VARCHAR(20),
    KEFIL_TC_NO      VARCHAR(20),
    KEFIL_VD         VARCHAR(100),
    KEFIL_VN         VARCHAR(20),
    EK_BILGI_1       VARCHAR(150),
    EK_BILGI_2       VARCHAR(150),
    EK_BILGI_3       VARCHAR(150),
    EK_BILGI_4       VARCHAR(150),
    OZEL_KOD         VARCHAR(50),
    NOTLAR           BLOB SUB_TYPE TEXT,
    KEFIL2           VARCHAR(100),
    KEFIL2_ADRES_1   VARCHAR(150),
    KEFIL2_ADRES_2   VARCHAR(150),
    KEFIL2_TELEFON_1 VARCHAR(20),
    KEFIL2_TELEFON_2 VARCHAR(20),
    KEFIL2_TC_NO     VARCHAR(20),
    KEFIL2_VD        VARCHAR(100),
    KEFIL2_VN        VARCHAR(20),
    SURUM            INTEGER,
    CONSTRAINT PK_SENET_BORCLU PRIMARY KEY (ID),
    -- Deleting a card leaves the debtors taken from it in place.
    CONSTRAINT FK_SENET_BORCLU_BORCLU FOREIGN KEY (BORCLU_ID)
        REFERENCES BORCLU (ID) ON DELETE SET NULL
);

-- No cascading deletes below: the program removes a debtor's notes and
-- collections itself before the debtor, and a stray delete must fail.
CREATE TABLE SENET_TUTAR (
    ID              INTEGER NOT NULL,
    SENET_BORCLU_ID INTEGER,
    VADE_TARIHI     DATE,
    KAYIT_TARIHI    DATE,
    TUTAR           NUMERIC(18,2),
    SENET_NO        VARCHAR(20),
    PARA_BIRIMI     VARCHAR(20),
    NOTLAR          BLOB SUB_TYPE TEXT,
    ODENDI          SMALLINT,
    TAKIP_NO        VARCHAR(20),
    YAZDIR          VARCHAR(5),
    CIKIS_YERI      VARCHAR(100),
    CIKIS_TARIHI    DATE,
    SURUM           INTEGER,
    CONSTRAINT PK_SENET_TUTAR PRIMARY KEY (ID),
    CONSTRAINT FK_SENET_TUTAR_SENET_BORCLU FOREIGN KEY (SENET_BORCLU_ID)
        REFERENCES SENET_BORCLU (ID)
);

CREATE TABLE SENET_TAHSILAT (
    ID              INTEGER NOT NULL,
    SENET_BORCLU_ID INTEGER,
    TARIH           DATE,
    TUTAR           NUMERIC(18,2),
    PARA_BIRIMI     VARCHAR(20),
    NOTLAR          BLOB SUB_TYPE TEXT,
    TAHSILAT_NO     VARCHAR(20),
    SURUM           INTEGER,
    CONSTRAINT PK_SENET_TAHSILAT PRIMARY KEY (ID),
    CONSTRAINT FK_SENET_TAHSILAT_SENET_BORCLU FOREIGN KEY (SENET_BORCLU_ID)
        REFERENCES SENET_BORCLU (ID)
);

CREATE TABLE SENET_AYAR (
    ID         INTEGER NOT NULL,
    SENEDIM    VARCHAR(10),
    FIRMA      VARCHAR(150),
    EMRUHAVALE VARCHAR(10),
    ODEYECEGIM VARCHAR(10),
    BEDEL      VARCHAR(20),
    MAHKEME    VARCHAR(100),
    KABUL      VARCHAR(10),
    LOGO       BLOB SUB_TYPE BINARY,
    -- NULL or empty: order notes ("emre yazılı"); 'NAMA': named notes.
    SENET_SEKLI VARCHAR(10),
    CONSTRAINT PK_SENET_AYAR PRIMARY KEY (ID)
);

CREATE TABLE TANIMLAR (
    ID          INTEGER NOT NULL,
    TAKIP_NO    VARCHAR(20),
    DIP_NOT_1   VARCHAR(250),
    DIP_NOT_2   VARCHAR(250),
    GENEL_NOT   VARCHAR(250),
    TAHSILAT_NO VARCHAR(20),
    PARA_BIRIMI VARCHAR(20),
    CONSTRAINT PK_TANIMLAR PRIMARY KEY (ID)
);

-- A debtor's notes and collections are read in date order each time the
-- debtor list moves: the debtor and the date together in one index let the
-- engine walk just that debtor's entries, in order, instead of the whole
-- date index.
CREATE INDEX IX_SENET_TUTAR_BORCLU_VADE ON SENET_TUTAR (SENET_BORCLU_ID, VADE_TARIHI);
CREATE INDEX IX_SENET_TAHSILAT_BORCLU_TARIH ON SENET_TAHSILAT (SENET_BORCLU_ID, TARIH);

-- The due lists filter and sort by due date, the daily report by record and
-- collection date; the print selection and its reset look at YAZDIR.
CREATE INDEX IX_SENET_TUTAR_VADE_TARIHI ON SENET_TUTAR (VADE_TARIHI);
CREATE INDEX IX_SENET_TUTAR_KAYIT_TARIHI ON SENET_TUTAR (KAYIT_TARIHI);
CREATE INDEX IX_SENET_TUTAR_YAZDIR ON SENET_TUTAR (YAZDIR);
CREATE INDEX IX_SENET_TAHSILAT_TARIH ON SENET_TAHSILAT (TARIH);

-- The debtor list and the company-wide note lists come in Turkish name order.
-- Walking this index hands over the first screen of a large company's list
-- at once instead of after a sort of every row.
CREATE INDEX IX_SENET_BORCLU_AD ON SENET_BORCLU COMPUTED BY (BORCLU COLLATE PXW_TURK);

-- A tracking or collection number belongs to one row, whichever desk saved
-- it. A counter set to empty text numbers every row with empty text, so
-- empty text counts as no number, as null does.
CREATE UNIQUE INDEX UX_SENET_TUTAR_TAKIP_NO ON SENET_TUTAR COMPUTED BY (NULLIF(TAKIP_NO, ''));
CREATE UNIQUE INDEX UX_SENET_TAHSILAT_NO ON SENET_TAHSILAT COMPUTED BY (NULLIF(TAHSILAT_NO, ''));

-- Taking a debtor from a card copies the card into the debtor row. It fires
-- only when the card reference is set or changed, so later edits of the
-- debtor's own columns are kept.
SET TERM ^ ;
CREATE TRIGGER SENET_BORCLU_KARTTAN FOR SENET_BORCLU
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (NEW.BORCLU_ID IS NOT NULL
        AND (INSERTING OR NEW.BORCLU_ID IS DISTINCT FROM OLD.BORCLU_ID)) THEN
        SELECT BORCLU, OZEL_KOD, ADRES_1, ADRES_2, VERGI_DAIRESI, VERGI_NO,
               TC_NO, TELEFON_1, TELEFON_2, TELEFON_3, NOTLAR
          FROM BORCLU
         WHERE ID = NEW.BORCLU_ID
          INTO NEW.BORCLU, NEW.OZEL_KOD, NEW.ADRES_1, NEW.ADRES_2,
               NEW.VERGI_DAIRESI, NEW.VERGI_NO, NEW.TC_NO, NEW.TELEFON_1,
               NEW.TELEFON_2, NEW.TELEFON_3, NEW.NOTLAR;
END^
SET TERM ; ^

-- The program works on the first row of each of these two tables.
INSERT INTO SENET_AYAR (ID) VALUES (NEXT VALUE FOR GEN_SENET_AYAR_ID);
INSERT INTO TANIMLAR (ID, PARA_BIRIMI) VALUES (NEXT VALUE FOR GEN_TANIMLAR_ID, 'TL');
